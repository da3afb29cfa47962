#pragma once
// The interface pictures: fonts, panel, faces, message windows and the result screen.
#include "pictures/sheet.h"

void AddGlyphSheets(SheetList& out);
void AddHudSheets(SheetList& out);
void AddFaceSheets(SheetList& out);
void AddStatusSheets(SheetList& out);
void AddMessageSheets(SheetList& out);
void AddResultSheet(SheetList& out);
