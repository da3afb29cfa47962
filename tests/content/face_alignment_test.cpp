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
        // sheet against the card, over the card's top 60 rows.
        int differing = 0, covered = 0;
        for (int y = 0; y < 60; ++y) {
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

}  // namespace
