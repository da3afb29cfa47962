// Faces: the conversation face sheets (eight expressions per character) and the crew
// cards. A face cell holds only the head, so it can be laid over the character's body
// in conversations and over the crew card in the panel messages.
#include <string>

#include "pictures/paint.h"
#include "pictures/portrait.h"
#include "pictures/ui_sheets.h"

namespace {

Sheet FaceSheet(int who) {
    Sheet s;
    // Sheet n belongs to conversation character n: the officer is 0, the crew 1..5.
    int n = who == 5 ? 0 : who + 1;
    s.path = "kaiwa/ce0" + std::to_string(n) + ".png";
    s.cells = 8;
    s.columns = 4;
    s.rows = 2;
    s.cellW = who == 5 ? 180 : 160;
    s.cellH = 160;
    s.draw = [who](cairo_t* cr, int cell) {
        HeadPlace h = FaceCellHead(who);
        cairo_translate(cr, h.x, h.y);
        cairo_scale(cr, h.scale, h.scale);
        DrawHead(cr, who, cell);
    };
    return s;
}

}  // namespace

void AddFaceSheets(SheetList& out) {
    for (int who = 0; who < kLookCount; ++who) out.push_back(FaceSheet(who));
    Sheet cards;
    cards.path = "customize/face.png";
    cards.cells = 5;
    cards.columns = 5;
    cards.rows = 1;
    cards.cellW = 160;
    cards.cellH = 160;
    cards.draw = [](cairo_t* cr, int who) {
        HeadPlace h = CardHead(who);
        cairo_translate(cr, h.x, h.y);
        cairo_scale(cr, h.scale, h.scale);
        DrawBust(cr, who, kExprSmile, (160 - h.y) / h.scale);
    };
    out.push_back(cards);
}
