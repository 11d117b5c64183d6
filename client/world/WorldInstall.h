#pragma once
// The town's one installation: its templates (the placeholder townsfolk and pet), and, for the
// game scenes, the cast's scene side.

class CastService;

// Registers the town's templates.
void InstallWorld();
