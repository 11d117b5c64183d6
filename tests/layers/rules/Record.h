#pragma once
#include "client/game/Sim.h"
