#pragma once
// Every game message class, by family.
#include "protocol/game/ActionMessages.h"
#include "protocol/game/EventMessages.h"
#include "protocol/game/LobbyMessages.h"
