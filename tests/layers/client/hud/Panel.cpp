#include "client/hud/Panel.h"
