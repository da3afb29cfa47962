#pragma once
// The pictures of the story scenes: conversations, crew selection and customize.
#include "pictures/sheet.h"
#include "pictures/ui_sheets.h"

void AddConversationSheets(SheetList& out);
void AddConversationBackgrounds(SheetList& out);
void AddCrewSelectSheets(SheetList& out);
void AddCustomizeSheets(SheetList& out);

// The board behind the selection and customize screens: a dark map grid and a title bar.
void StoryBackdrop(cairo_t* cr);
