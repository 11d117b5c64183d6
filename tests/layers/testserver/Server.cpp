#include "testserver/Server.h"
#include "protocol/game/Messages.h"
#include "client/shell/Nav.h"
