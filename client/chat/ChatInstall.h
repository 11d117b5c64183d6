#pragma once

// The chat's panels on the game scene's canvases: the keyword menu and tooltip, the chat box,
// the pooled chat log and the chat window. Once per engine (a second call adds nothing).
void InstallChat();
