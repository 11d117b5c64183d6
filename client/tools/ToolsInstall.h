#pragma once
// Registers the staff and developer tools' templates and scene contributors on the current
// engine; once per engine.
void InstallTools();
