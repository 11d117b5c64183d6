#pragma once
#include "client/home/Home.h"
