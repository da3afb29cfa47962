/*
 * Appends the chip pictures to the sheet list: two sheets for each chip set, then one shadow sheet
 * shared by them all. Each entry carries a file name, its grid and a callback that draws one cell.
 */
#include "pictures/chip_sheets.h"

#include <cstdio>

#include "chip_layout.h"

void AddChipSheets(SheetList& out) {
    for (int set : chips::kChipSets) {
        char ground[64], objects[64];
        snprintf(ground, sizeof ground, "map/stage%d/haikei.bmp", set);
        snprintf(objects, sizeof objects, "map/stage%d/chikei.bmp", set);
        // The row count is an integer division, so the chip count should be a multiple of the
        // columns. The callback captures the set number by value and keeps it after the loop moves
        // on.
        out.push_back({ground, chips::kSheetChips, chips::kSheetColumns,
                       chips::kSheetChips / chips::kSheetColumns, chips::kChipSize,
                       chips::kChipSize,
                       [set](cairo_t* cr, int cell) { chipsheets::DrawGroundChip(cr, set, cell); }});
        out.push_back({objects, chips::kSheetChips, chips::kSheetColumns,
                       chips::kSheetChips / chips::kSheetColumns, chips::kChipSize,
                       chips::kChipSize,
                       [set](cairo_t* cr, int cell) { chipsheets::DrawObjectChip(cr, set, cell); }});
    }
    out.push_back({"map/shadow.bmp", chips::kShadowChips, chips::kSheetColumns,
                   chips::kShadowChips / chips::kSheetColumns, chips::kChipSize, chips::kChipSize,
                   [](cairo_t* cr, int cell) { chipsheets::DrawShadowChip(cr, cell); }});
}
