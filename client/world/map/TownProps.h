#pragma once
// The town's part of every map scene that this folder adds: the tint over the town's ground and
// walls, the usable bed, totem and teleporters the game server keeps for the map, the lobby's
// tappable lamp and sign, and the drawbridge that follows the map triggers.

// Adds the content to every map scene (once; it stays for the run).
void InstallTownProps();
