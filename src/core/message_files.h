#pragma once
// Short message files: a few lines of text for the HUD and the crew, and an optional
// face number. Lines are kept to 63 bytes.
#include <cstdint>
#include <string>

struct Game;

constexpr int kMessageLineSize = 64;  // 63 bytes and the terminator

// Reads up to `count` lines of `path` into `lines`; lines not in the file are empty.
// Returns the number of lines read, or -1 when the file cannot be opened.
int ReadMessageLines(Game& g, const std::string& path, char (*lines)[kMessageLineSize], int count);

// Faces a message can show: the cells of a face sheet. A face of kFaceCells is none.
constexpr int kFaceCells = 8;

// A message with a face: three text lines, then line 4 holding the face number n,
// stored as n - 1, raised to 0 if negative; a number past the face cells is stored as
// kFaceCells (no face). A missing or empty line 4 counts as
// `faceWhenAbsent`. A file that cannot be opened leaves the lines empty and `face`
// unchanged. Returns the number of lines read (up to 4), or -1.
int ReadFaceMessage(Game& g, const std::string& path, char (*lines)[kMessageLineSize],
                    int16_t& face, int faceWhenAbsent);

// Stage messages show face 7 (the file's 8) unless line 4 says otherwise.
constexpr int kStageMessageFace = 8;
