#pragma once
// The images that live for the whole run: glyph sheets, the tank and its shots, effects,
// wrecks, the shadow chips. Loaded at every display start, freed at shutdown and so before
// a display restart loads them again.
struct Game;

void LoadCommonImages(Game& g);
void FreeCommonImages(Game& g);
