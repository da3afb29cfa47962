// The panel messages and the game-over scene lay a conversation face cell over the
// character's crew card, raised by a fixed amount per character. The head in the face
// cell must then sit exactly on the head of the card, or the hair and headgear show
// twice.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadArgb(const std::string& path) {
    Surface raw(IMG_Load(path.c_str()));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

int Alpha(const SDL_Surface* s, int x, int y) {
    const Uint32* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    return row[x] >> 24;
}

TEST(FaceAlignment, FaceCellsSitOnTheCrewCards) {
    // How far the game raises the face cell over the card, per character.
    const int kRaise[5] = {13, 0, 5, 32, 0};
    Surface cards = LoadArgb("data/customize/face.png");
    ASSERT_TRUE(cards);
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE("character " + std::to_string(c));
        Surface faces = LoadArgb("data/kaiwa/ce0" + std::to_string(c + 1) + ".png");
        ASSERT_TRUE(faces);
        // Compare the outline of hair and headgear above the eyes: cell 0 of the face
        // sheet against the card, over the card's top 90 rows (the heads sit low on the
        // cards, their eyes below row 90).
        int differing = 0, covered = 0;
        for (int y = 0; y < 90; ++y) {
            int fy = y + kRaise[c];
            for (int x = 0; x < 160; ++x) {
                bool card = Alpha(cards.get(), c * 160 + x, y) > 128;
                bool face = Alpha(faces.get(), x, fy) > 128;
                covered += card;
                differing += card != face;
            }
        }
        ASSERT_GT(covered, 1000) << "the card shows no head up there";
        EXPECT_LT(differing, covered / 50);
    }
}

// The first row of `s` in the given cell with an opaque pixel, or -1 if there is none.
int TopOpaqueRow(const SDL_Surface* s, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (Alpha(s, x, y) > 128) return y - y0;
    return -1;
}

// In a conversation the balloon is drawn at y 15 over the standing characters (bodies at
// y 73, faces at the body's face offset): the top of every head, on the body and in each
// face cell, must lie below the balloon's lower edge.
TEST(FaceAlignment, BalloonLeavesEveryHeadClear) {
    Surface balloon = LoadArgb("data/kaiwa/fukidasi_.png");
    Surface bodies = LoadArgb("data/kaiwa/character.png");
    ASSERT_TRUE(balloon && bodies);
    int bottom = -1;
    for (int y = 0; y < balloon->h; ++y)
        for (int x = 0; x < balloon->w; ++x)
            if (Alpha(balloon.get(), x, y) > 128) bottom = y;
    ASSERT_GE(bottom, 0);
    const int balloonBottom = 15 + bottom;
    constexpr int kBodyY = 73;
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE("conversation character " + std::to_string(c));
        const int bodyTop = TopOpaqueRow(bodies.get(), c * 300, 0, 300, 600);
        ASSERT_GE(bodyTop, 0);
        EXPECT_GT(kBodyY + bodyTop, balloonBottom) << "the body's head";
        Surface faces = LoadArgb("data/kaiwa/ce0" + std::to_string(c) + ".png");
        ASSERT_TRUE(faces);
        const int cellW = c == 0 ? 180 : 160, faceY = kBodyY + (c == 5 ? 164 : 7);
        for (int cell = 0; cell < 8; ++cell) {
            const int top = TopOpaqueRow(faces.get(), cell % 4 * cellW, cell / 4 * 160, cellW, 160);
            ASSERT_GE(top, 0) << "face cell " << cell << " is empty";
            EXPECT_GT(faceY + top, balloonBottom) << "face cell " << cell;
        }
    }
}

}  // namespace
