#include "client/game/Sim.h"

#include "client/ui/Panel.h"
#include "rules/Record.h"
