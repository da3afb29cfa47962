#include "pictures/sheet.h"

// Each picture group adds its sheets; keep one line per group.
void RegisterAllSheets(SheetList& out) {
    (void)out;
}
