/*
 * Turns key codes into the names the menus show, starting from one constant table. ShortKeyName
 * replaces the names that are too long and leaves the others to KeyName, and DrawKeyName draws
 * what ShortKeyName returns. A code without a name travels through all three as nullptr and ends
 * with nothing drawn.
 */
#include "core/bitmap_text.h"
#include "game/game.h"
#include "core/input.h"

namespace {

struct KeyNameEntry {
    int code;
    const char* name;
};

// The codes have gaps (12 is followed by 14), so entries are found by comparing codes, not by
// index. The names are string literals, so a returned pointer stays valid for the whole run.
constexpr KeyNameEntry kKeyNames[] = {
    {1, "ESCAPE"},     {2, "1"},          {3, "2"},          {4, "3"},
    {5, "4"},          {6, "5"},          {7, "6"},          {8, "7"},
    {9, "8"},          {10, "9"},         {11, "0"},         {12, "MINUS"},
    {14, "BACK"},      {15, "TAB"},       {16, "Q"},         {17, "W"},
    {18, "E"},         {19, "R"},         {20, "T"},         {21, "Y"},
    {22, "U"},         {23, "I"},         {24, "O"},         {25, "P"},
    {26, "LBRACKET"},  {27, "RBRACKET"},  {28, "RETURN"},    {29, "LCONTROL"},
    {30, "A"},         {31, "S"},         {32, "D"},         {33, "F"},
    {34, "G"},         {35, "H"},         {36, "J"},         {37, "K"},
    {38, "L"},         {39, "SEMICOLON"}, {42, "LSHIFT"},    {43, "BACKSLASH"},
    {44, "Z"},         {45, "X"},         {46, "C"},         {47, "V"},
    {48, "B"},         {49, "N"},         {50, "M"},         {51, "COMMA"},
    {52, "PERIOD"},    {53, "SLASH"},     {54, "RSHIFT"},    {55, "MULTIPLY"},
    {56, "LALT"},      {57, "SPACE"},     {58, "CAPSLOCK"},  {59, "F1"},
    {60, "F2"},        {61, "F3"},        {62, "F4"},        {63, "F5"},
    {64, "F6"},        {65, "F7"},        {66, "F8"},        {67, "F9"},
    {68, "F10"},       {70, "SCROLL"},    {71, "NUMPAD7"},   {72, "NUMPAD8"},
    {73, "NUMPAD9"},   {74, "SUBTRACT"},  {75, "NUMPAD4"},   {76, "NUMPAD5"},
    {77, "NUMPAD6"},   {78, "ADD"},       {79, "NUMPAD1"},   {80, "NUMPAD2"},
    {81, "NUMPAD3"},   {82, "NUMPAD0"},   {83, "DECIMAL"},   {87, "F11"},
    {88, "F12"},       {125, "YEN"},      {144, "PREVTRACK"}, {145, "AT"},
    {146, "COLON"},    {156, "NUMPADENTER"}, {157, "RCONTROL"}, {181, "DIVIDE"},
    {183, "SYSRQ"},    {184, "RALT"},     {197, "PAUSE"},    {199, "HOME"},
    {200, "UP"},       {201, "PGUP"},     {203, "LEFT"},     {205, "RIGHT"},
    {207, "END"},      {208, "DOWN"},     {209, "PGDN"},     {210, "INSERT"},
    {211, "DELETE"},
};
// Adding or dropping an entry stops the build until this count is changed too. It does not notice
// a code listed twice; KeyName would return the first of them.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == 101);

}  // namespace

const char* KeyName(int code) {
    for (const KeyNameEntry& e : kKeyNames)
        if (e.code == code) return e.name;
    return nullptr;
}

const char* ShortKeyName(int code) {
    // The four names longer than eight letters, cut so they keep clear of what follows
    // them on the KEY CONFIG page.
    switch (code) {
    // Matched by code, not by the table's text, so an entry given a new code needs its case moved
    // as well. A new name longer than eight letters needs its own case, because the default
    // returns names uncut.
    case 39: return "SEMICOLN";
    case 43: return "BKSLASH";
    case 144: return "PREVTRK";
    case 156: return "NUMENTER";
    default: return KeyName(code);
    }
}

void DrawKeyName(Game& g, int code, int y, bool highlighted) {
    if (const char* name = ShortKeyName(code)) DrawBigText(g, 267, y, name, highlighted);
}
