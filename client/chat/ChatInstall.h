#pragma once

// The chat's panels on the game scene's canvases: the keyword menu and tooltip, the chat box,
// the pooled chat log and the chat window; its row templates; and what it puts in place for the
// whole process: its game context (the registries'), the paste the note boxes reach and the
// chat log's popup anchors. Once per engine (a second call adds nothing).
void InstallChat();
