#pragma once

// The toolkit's own scenes on the current engine (the recycled list's test scene and the text
// box demo, each loaded by name) and the templates every screen shares (the mention menu's
// row, the client's dialog). Once per engine (a second call registers them anew).
void InstallUi();
