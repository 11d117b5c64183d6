#pragma once
// The cast's figures for stands outside the town (ICastFigureSeam): the town's own road from a
// skin or pet id to its figure.

void InstallCastFigures();
