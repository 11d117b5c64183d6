#include "client/hud/Panel.h"
#include "client/game/GameModelWrites.h"
