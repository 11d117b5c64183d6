#pragma once
// Says client/hud/Panel.h in a comment only.
#include <string>
