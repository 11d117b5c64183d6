#pragma once
// The town's part of every map scene that this folder adds: the tint over the town's ground and
// walls, the lobby's tappable lamp and notice board, and the drawbridge that follows the map
// triggers. (The usable bed, totem and teleporter stand in the house interiors.)

// Adds the content to every map scene (once; it stays for the run).
void InstallTownProps();
