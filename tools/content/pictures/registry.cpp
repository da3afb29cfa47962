#include "pictures/chip_sheets.h"
#include "pictures/sheet.h"
#include "pictures/ui_sheets.h"

void AddTankSheets(SheetList& out);
void AddShotSheets(SheetList& out);
void AddEffectSheets(SheetList& out);
void AddWreckSheets(SheetList& out);

// Each picture group adds its sheets; keep one line per group.
void RegisterAllSheets(SheetList& out) {
    AddGlyphSheets(out);
    AddFaceSheets(out);
    AddStatusSheets(out);
    AddHudSheets(out);
    AddMessageSheets(out);
    AddResultSheet(out);
    AddTankSheets(out);
    AddShotSheets(out);
    AddEffectSheets(out);
    AddWreckSheets(out);
    AddChipSheets(out);
}
