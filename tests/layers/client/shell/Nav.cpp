#include "client/shell/Nav.h"
#include "client/game/Sim.h"
