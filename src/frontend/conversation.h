#pragma once
// The conversation scenes: the crew standing side by side over a background, faces that
// change, a speech balloon with three lines per page, driven by a six-line-per-record
// script "data/kaiwa/demo<number>_<crew pair>.txt". Only conversations 1, 9, 17 and 25
// exist; 25 has a fourth character, the officer, who leaves in a jet.
#include <cstdint>

#include "core/message_files.h"

struct Game;

constexpr int kConversationPage = 600;     // frames of one page of the script
constexpr int kConversationEndMark = 9999;  // a record whose first line is this ends it
constexpr int kConversationCast = 6;        // bodies and face sheets: the officer and 0..4

struct ConversationScene {
    int number = 0;
    bool fourSlots = false;  // conversation 25
    int16_t cast[4] = {-1, -1, -1, -1};  // conversation character 0..5, -1 nobody
    int16_t expression[4] = {};          // 1..8 face cell 0..7, 0 no face, 9 leaving
    int16_t alpha[4] = {255, 255, 255, 255};
    int16_t speaker = 0;  // 1, 10, 100 or 1000 points the tail; anything else, no tail
    char text[3][kMessageLineSize] = {};
    int16_t jetState = 0;  // 0 waiting, 1 flying, 2 gone
    int16_t jetOffset = 0;
    int16_t jetSpeed = 1;
    int script = 0;        // text file handle, 0 when the script could not be opened
    bool finished = false;
    uint8_t quit = 0;

    int background = -1;
    int balloon = -1;
    int tails[3] = {-1, -1, -1};
    int bodies[kConversationCast] = {-1, -1, -1, -1, -1, -1};
    int faces[kConversationCast][8];
    int jet[4] = {-1, -1, -1, -1};
    ConversationScene();
};

bool HasConversation(int number);
// The tail of a speaker code: where it stands and which cell; false for no tail.
bool ConversationTail(bool fourSlots, int speaker, int* x, int* cell);

// Loads the background, the music, the script and its header, and the pictures.
void OpenConversation(Game& g, ConversationScene& c, int number);
// Reads the next record into the scene; a record starting with 9999 finishes it. A
// record that cannot be read leaves the page as it was.
void ReadConversationRecord(Game& g, ConversationScene& c);
// One frame: input, the page clock, drawing, the frame end and the exits. Returns false
// once the conversation is over.
bool ConversationFrame(Game& g, ConversationScene& c, uint8_t& backToTitle);
void CloseConversation(Game& g, ConversationScene& c);

// Draws the background, the characters and, from a page's tenth frame, the balloon.
void DrawConversation(Game& g, ConversationScene& c);
