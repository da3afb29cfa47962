#pragma once
// The stage chip sheets: ground chips, object chips and the shared shadow chips.
#include <cairo.h>

#include "pictures/sheet.h"

void AddChipSheets(SheetList& out);

namespace chipsheets {

void DrawGroundChip(cairo_t* cr, int chipSet, int chip);
void DrawObjectChip(cairo_t* cr, int chipSet, int chip);
void DrawShadowChip(cairo_t* cr, int chip);

}  // namespace chipsheets
