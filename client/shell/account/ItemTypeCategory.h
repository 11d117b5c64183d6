#pragma once
// The item categories shared by the shop, the decorations, the inventory and every ownership
// message. The protocol defines the enumeration (with its name table, so logs print names); the
// shell uses that one definition under its short name.

#include "protocol/home/HomeMessageEnums.h"

using ItemTypeCategory = Home::Shared::Enums::ItemTypeCategory;
