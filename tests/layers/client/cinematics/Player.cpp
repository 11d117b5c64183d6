#include "client/cinematics/Player.h"

#include "client/world/Stage.h"
