#pragma once

#include "client/ui/UIController.h"
#include "client/chat/ChatBox.h"
