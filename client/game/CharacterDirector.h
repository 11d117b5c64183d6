#pragma once
// The component of the "Game Simulation" object that directs the town's characters through the
// game's phases.

#include "platform/core/Component.h"

class CharacterDirector : public platform::Component {};
