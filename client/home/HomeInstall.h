#pragma once

// The home screens' part of the client's scenes: the login scene's controller. Once per engine
// (a second call adds nothing).
void InstallHome();
