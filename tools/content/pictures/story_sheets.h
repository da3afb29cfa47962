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

// A conversation body (300 x 600 cell, feet at y 588): n = 1..5 the crew member n - 1,
// 0 the officer.
void DrawConversationBody(cairo_t* cr, int n);
