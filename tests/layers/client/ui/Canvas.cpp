#include "client/ui/Canvas.h"
#include "client/game/Sim.h"
#include "client/hud/Panel.h"
