#pragma once

// The toolkit's own scenes on the current engine (the recycled list's test scene and the text
// box demo, each loaded by name) and the templates every screen shares (the mention menu's
// row). Once per engine (a second call registers the scenes anew).
void InstallUi();
