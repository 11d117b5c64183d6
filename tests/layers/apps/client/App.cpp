#include "apps/client/App.h"
#include "client/hud/Panel.h"
#include "testserver/Server.h"
