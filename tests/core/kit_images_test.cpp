// Pictures drawn through the SDL kit land where and how the game expects.
#include <cmath>

#include "kit_fixture.h"

namespace {

// The same colour the fixture sets as transparent, so these pixels vanish in a keyed draw and show
// in a plain one.
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kGreen = 0x00FF00;

// A picture with a magenta frame around a red middle.
uint32_t FramedRed(int x, int y) { return (x == 0 || y == 0 || x == 9 || y == 9) ? kMagenta : 0xFF0000; }

// Four quarters: red, green above; blue, white below.
uint32_t Quarters(int x, int y) {
    // The split at 5 fits the 10 x 10 pictures made with this: each quarter is 5 x 5, the cell
    // size used when the sheet is cut.
    if (y < 5) return x < 5 ? 0xFF0000 : 0x00FF00;
    return x < 5 ? 0x0000FF : 0xFFFFFF;
}

}  // namespace

class KitImages : public SdlKitTest {
protected:
    // This is an ordinary rectangle, so the clip, blend mode and brightness in force apply to it.
    // Reset them first, or the background will not be the colour asked for.
    void ClearTo(uint32_t colour) { kit.DrawRect(0, 0, 640, 480, colour, true); }
};

TEST_F(KitImages, BmpAndPngLoadWithTheirSizeAndColourKey) {
    for (const char* name : {"framed.bmp", "framed.png"}) {
        SCOPED_TRACE(name);
        int h = kit.LoadImage(MakePicture(name, 10, 10, FramedRed));
        ASSERT_GE(h, 1);
        int w = 0, hgt = 0;
        ASSERT_TRUE(kit.GetImageSize(h, &w, &hgt));
        EXPECT_EQ(w, 10);
        EXPECT_EQ(hgt, 10);

        // Green occurs nowhere in the picture, so a green pixel afterwards can only be background
        // that was left alone.
        ClearTo(kGreen);
        kit.DrawImage(100, 100, h, true);
        EXPECT_EQ(Pixel(100, 100), kGreen);  // the key colour is skipped
        EXPECT_EQ(Pixel(105, 105), 0xFF0000u);
        kit.DrawImage(200, 100, h, false);
        EXPECT_EQ(Pixel(200, 100), kMagenta);  // unless drawn without transparency
        EXPECT_EQ(Pixel(205, 105), 0xFF0000u);
    }
}

TEST_F(KitImages, MissingFilesAndBadHandlesGiveNothing) {
    EXPECT_EQ(kit.LoadImage(Path("none.bmp")), -1);
    // Filled with 7 beforehand, so that finding -1 afterwards proves the failed load wrote every
    // cell rather than leaving old values in place.
    int cells[4] = {7, 7, 7, 7};
    EXPECT_EQ(kit.LoadImageStrip(Path("none.bmp"), 4, 2, 2, 5, 5, cells), -1);
    for (int c : cells) EXPECT_EQ(c, -1);

    // A sheet smaller than its cells is refused rather than cut wrongly.
    std::string small = MakePicture("small.bmp", 8, 8, Quarters);
    // Two columns and two rows of 5 x 5 cells need 10 x 10 pixels, and the sheet has 8 x 8.
    EXPECT_EQ(kit.LoadImageStrip(small, 4, 2, 2, 5, 5, cells), -1);
    EXPECT_EQ(cells[0], -1);

    ClearTo(kGreen);
    // The values are the one a failed load returns, 0, and two large numbers that were never
    // handed out. Game code can therefore draw with the result of a failed load without checking
    // it first.
    for (int bad : {-1, 0, 12345, 1 << 24}) {
        kit.DrawImage(0, 0, bad, false);
        kit.DrawImageRotated(50, 50, 1, 0.5, bad, true, false);
        kit.DrawImageQuad(0, 0, 10, 0, 10, 10, 0, 10, bad, false);
        kit.DrawImageStretched(0, 0, 100, 100, bad, false);
        kit.DeleteHandle(bad);
    }
    EXPECT_EQ(Pixel(5, 5), kGreen);
    int w = 0, h = 0;
    EXPECT_FALSE(kit.GetImageSize(-1, &w, &h));
}

TEST_F(KitImages, StripCellsAreCutRowByRow) {
    std::string sheet = MakePicture("sheet.bmp", 10, 10, Quarters);
    int cells[4] = {};
    // Success is 0 here, while LoadImage returns a handle of 1 or more; the handles come back
    // through the array.
    ASSERT_EQ(kit.LoadImageStrip(sheet, 4, 2, 2, 5, 5, cells), 0);
    const uint32_t expected[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int i = 0; i < 4; ++i) {
        int w = 0, h = 0;
        ASSERT_TRUE(kit.GetImageSize(cells[i], &w, &h));
        EXPECT_EQ(w, 5);
        EXPECT_EQ(h, 5);
        kit.DrawImage(20 * i, 0, cells[i], false);
        // Cells are drawn 20 apart, so column 2 lies inside a cell and column 5 is the first one
        // past it, still black from the empty screen.
        EXPECT_EQ(Pixel(20 * i + 2, 2), expected[i]) << "cell " << i;
        EXPECT_EQ(Pixel(20 * i + 5, 2), 0u) << "cell " << i << " is only 5 wide";
    }
    // Deleting one cell leaves the others drawable.
    kit.DeleteHandle(cells[0]);
    kit.DrawImage(300, 0, cells[3], false);
    EXPECT_EQ(Pixel(302, 2), 0xFFFFFFu);
}

TEST_F(KitImages, RotatedDrawTurnsClockwiseAroundTheCentre) {
    // 20 x 10: red left half, blue right half.
    int h = kit.LoadImage(MakePicture("bar.bmp", 20, 10,
                                      [](int x, int) { return x < 10 ? 0xFF0000 : 0x0000FF; }));
    ASSERT_GE(h, 1);
    // The position is the picture's centre: 20 x 10 at 100, 100 covers x 90 to 109 and y 95 to
    // 104.
    kit.DrawImageRotated(100, 100, 1.0, 0.0, h, false, false);
    EXPECT_EQ(Pixel(95, 100), 0xFF0000u);
    EXPECT_EQ(Pixel(105, 100), 0x0000FFu);

    // A quarter turn: the right half points down.
    kit.DrawImageRotated(300, 100, 1.0, M_PI / 2, h, false, false);
    // The angle is in radians. With y pointing down, a positive angle turns clockwise, so the left
    // half ends up on top. The bar now covers x 295 to 304, which makes 294 the first column
    // outside.
    EXPECT_EQ(Pixel(300, 95), 0xFF0000u);
    EXPECT_EQ(Pixel(300, 105), 0x0000FFu);
    EXPECT_EQ(Pixel(294, 100), 0u);  // only 10 wide now

    // Doubled and mirrored: blue on the left, reaching 20 pixels out.
    kit.DrawImageRotated(100, 300, 2.0, 0.0, h, false, true);
    // At scale 2 the bar is 40 x 20 and covers x 80 to 119 and y 290 to 309, so these points lie
    // close to its edges.
    EXPECT_EQ(Pixel(82, 300), 0x0000FFu);
    EXPECT_EQ(Pixel(118, 300), 0xFF0000u);
    EXPECT_EQ(Pixel(99, 291), 0x0000FFu);
}

// Draws the same picture through both calls, 100 pixels apart, and compares them pixel by pixel. A
// shift by a fraction of a pixel, a smoothed edge or a different blend in the rotated path would
// show as a difference.
TEST_F(KitImages, AnUnturnedRotatedDrawBlendsLikeAPlainOne) {
    // A ramp of colours inside a key-coloured frame, over a background of its own colour.
    auto ramp = [](int x, int y) -> uint32_t {
        if (x == 0 || y == 0 || x == 11 || y == 7) return kMagenta;
        // Inside the frame x is 1 to 10 and y is 1 to 6, so red reaches 200, green 180 and blue
        // stays between 100 and 190. No channel spills into the next, and neighbouring pixels
        // differ by more than Near forgives.
        return uint32_t(x * 20) << 16 | uint32_t(y * 30) << 8 | uint32_t(200 - x * 10);
    };
    const int h = kit.LoadImage(MakePicture("ramp.bmp", 12, 8, ramp));
    ASSERT_GE(h, 1);
    struct Case {
        bool transparent;
        int blend, value, r, g, b;
    };
    const Case cases[] = {
        {false, 0, 0, 255, 255, 255}, {true, 0, 0, 255, 255, 255},  {true, 1, 128, 255, 255, 255},
        {true, 2, 200, 255, 255, 255}, {true, 0, 0, 128, 255, 40},  {true, 2, 90, 200, 100, 255},
        {false, 1, 60, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "transparent " << c.transparent << " blend " << c.blend << " "
                                        << c.value << " brightness " << c.r << "," << c.g << "," << c.b);
        ClearTo(0x305070);
        kit.SetBlendMode(c.blend, c.value);
        kit.SetDrawBrightness(c.r, c.g, c.b);
        kit.DrawImage(100, 100, h, c.transparent);
        // The rotated draw takes a centre: 206 - 12 / 2 = 200 and 104 - 8 / 2 = 100 put its top
        // left corner exactly 100 pixels right of the plain one.
        kit.DrawImageRotated(206, 104, 1.0, 0.0, h, c.transparent, false);
        // Both settings stay in force until changed, so without this reset the next round's
        // ClearTo would be blended and tinted too.
        kit.SetBlendMode(0, 0);
        kit.SetDrawBrightness(255, 255, 255);
        int w = 0, hgt = 0;
        std::vector<uint32_t> px;
        // Read once and indexed below, because Pixel copies the whole target on each call.
        ASSERT_TRUE(kit.ReadDrawTarget(&w, &hgt, &px));
        // The range goes one pixel past the 12 x 8 picture on every side, so a draw that spills
        // over its edge is caught as well.
        for (int y = -1; y <= 8; ++y)
            for (int x = -1; x <= 12; ++x) {
                const uint32_t plain = px[size_t(100 + y) * size_t(w) + size_t(100 + x)] & 0xFFFFFF;
                const uint32_t turned = px[size_t(100 + y) * size_t(w) + size_t(200 + x)] & 0xFFFFFF;
                EXPECT_TRUE(Near(plain, turned)) << x << "," << y << ": " << std::hex << plain << " " << turned;
            }
    }
}

TEST_F(KitImages, AnOffscreenTurnedIntoAClippedViewFillsItExactly) {
    // A 40 x 40 picture of four quarters, turned a quarter into a 20 x 20 clip.
    const int off = kit.MakeOffscreen(40, 40, false);
    ASSERT_GE(off, 1);
    kit.SetDrawTarget(off);
    kit.DrawRect(0, 0, 20, 20, 0xFF0000, true);
    kit.DrawRect(20, 0, 40, 20, 0x00FF00, true);
    kit.DrawRect(0, 20, 20, 40, 0x0000FF, true);
    kit.DrawRect(20, 20, 40, 40, 0xFFFFFF, true);
    kit.SetDrawTarget(Kit::kBackBuffer);
    ClearTo(0x123456);
    // Set after the target is chosen, since selecting a target lifts the clip. The far edges are
    // excluded, so columns and rows 10 to 29 are open, which is why 9 and 30 are checked below.
    kit.SetClipRect(10, 10, 30, 30);
    // The 40 x 40 picture around 20, 20 covers 0 to 39 both ways, so it overlaps the whole clip
    // and no background may show through inside it.
    kit.DrawImageRotated(20, 20, 1.0, M_PI / 2, off, true, false);
    kit.SetClipRect(0, 0, 640, 480);
    // Turned clockwise: the top left (red) is now at the top right.
    EXPECT_EQ(Pixel(25, 14), 0xFF0000u);
    EXPECT_EQ(Pixel(25, 25), 0x00FF00u);
    EXPECT_EQ(Pixel(14, 25), 0xFFFFFFu);
    EXPECT_EQ(Pixel(14, 14), 0x0000FFu);
    EXPECT_EQ(Pixel(9, 20), 0x123456u);  // outside the clip nothing changed
    EXPECT_EQ(Pixel(30, 20), 0x123456u);
}

TEST_F(KitImages, QuadMapsCornersInOrder) {
    int h = kit.LoadImage(MakePicture("q.bmp", 10, 10, Quarters));
    ASSERT_GE(h, 1);
    // Top-left, top-right, bottom-right, bottom-left onto a 40 x 20 box.
    kit.DrawImageQuad(10, 10, 50, 10, 50, 30, 10, 30, h, false);
    // The box is centred on 30, 20, so each of these four points falls in a different quarter.
    EXPECT_EQ(Pixel(15, 14), 0xFF0000u);
    EXPECT_EQ(Pixel(45, 14), 0x00FF00u);
    EXPECT_EQ(Pixel(15, 26), 0x0000FFu);
    EXPECT_EQ(Pixel(45, 26), 0xFFFFFFu);
    EXPECT_EQ(Pixel(55, 20), 0u);
    // Corners swapped left for right mirror the picture.
    kit.DrawImageQuad(150, 10, 110, 10, 110, 30, 150, 30, h, false);
    // The first corner given still receives the picture's top left, red, but now sits at x = 150.
    // Red is therefore on the right.
    EXPECT_EQ(Pixel(115, 14), 0x00FF00u);
    EXPECT_EQ(Pixel(145, 14), 0xFF0000u);
}

TEST_F(KitImages, MirroredAndStretched) {
    int h = kit.LoadImage(MakePicture("q.bmp", 10, 10, Quarters));
    kit.DrawImageMirrored(0, 0, h, false);
    EXPECT_EQ(Pixel(1, 1), 0x00FF00u);
    EXPECT_EQ(Pixel(8, 1), 0xFF0000u);
    kit.DrawImageStretched(100, 100, 140, 120, h, false);
    // The 40 x 20 result splits at x = 120 and y = 110. The points next to the split show hard
    // edges with no mixed colours, and 140 is the first column outside.
    EXPECT_EQ(Pixel(119, 109), 0xFF0000u);
    EXPECT_EQ(Pixel(121, 110), 0xFFFFFFu);
    EXPECT_EQ(Pixel(140, 110), 0u);
}

TEST_F(KitImages, BlendingAndBrightness) {
    int white = kit.LoadImage(MakePicture("w.bmp", 10, 10, [](int, int) { return 0xFFFFFF; }));
    int grey = kit.LoadImage(MakePicture("g.bmp", 10, 10, [](int, int) { return 0x646464; }));
    ClearTo(0x000000);
    // Mode 1 mixes by value / 255: white over black at 128 gives 128, or 0x80. Pictures and shapes
    // must give the same result.
    kit.SetBlendMode(1, 128);
    kit.DrawImage(0, 0, white, true);
    kit.DrawRect(20, 0, 30, 10, 0xFFFFFF, true);
    kit.SetBlendMode(0, 0);
    EXPECT_TRUE(Near(Pixel(5, 5), 0x808080)) << std::hex << Pixel(5, 5);
    EXPECT_TRUE(Near(Pixel(25, 5), 0x808080)) << std::hex << Pixel(25, 5);

    kit.DrawRect(40, 0, 60, 10, 0x323232, true);
    // Mode 2 adds the source scaled by value / 255: 50 + 39 is 89, or 0x59. The strip beneath is
    // drawn before this line so that it stays plain.
    kit.SetBlendMode(2, 100);
    kit.DrawImage(40, 0, grey, true);   // 50 + 100 * 100 / 255
    kit.DrawCircle(55, 5, 2, 0x646464, true);
    kit.SetBlendMode(0, 0);
    EXPECT_TRUE(Near(Pixel(45, 5), 0x595959)) << std::hex << Pixel(45, 5);
    EXPECT_TRUE(Near(Pixel(55, 5), 0x595959)) << std::hex << Pixel(55, 5);

    // Brightness scales each channel by its own value / 255, so white turns into the brightness
    // colour itself, 0x80FF00.
    kit.SetDrawBrightness(128, 255, 0);
    kit.DrawImage(100, 0, white, false);
    kit.DrawRect(120, 0, 130, 10, 0xFFFFFF, true);
    kit.SetDrawBrightness(255, 255, 255);
    EXPECT_TRUE(Near(Pixel(105, 5), 0x80FF00)) << std::hex << Pixel(105, 5);
    EXPECT_TRUE(Near(Pixel(125, 5), 0x80FF00)) << std::hex << Pixel(125, 5);
}

TEST_F(KitImages, ShapesLandOnTheirPixels) {
    kit.DrawRect(10, 10, 20, 20, 0xFF0000, true);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(19, 19), 0xFF0000u);
    EXPECT_EQ(Pixel(20, 20), 0u);  // the far corner is not part of the box
    kit.DrawRect(30, 10, 40, 20, 0x00FF00, false);
    EXPECT_EQ(Pixel(30, 15), 0x00FF00u);
    EXPECT_EQ(Pixel(35, 15), 0u);
    kit.DrawCircle(100, 100, 10, 0x0000FF, true);
    EXPECT_EQ(Pixel(100, 100), 0x0000FFu);
    EXPECT_EQ(Pixel(109, 100), 0x0000FFu);
    // 8 across and 8 down is about 11.3 from the centre, outside the radius of 10 though inside
    // the box around the circle.
    EXPECT_EQ(Pixel(108, 108), 0u);
    kit.DrawCircle(200, 100, 10, 0x0000FF, false);
    EXPECT_EQ(Pixel(210, 100), 0x0000FFu);
    EXPECT_EQ(Pixel(200, 100), 0u);
    kit.DrawLine(300, 100, 400, 100, 0xFFFFFF, 6);
    // A width of 6 is spread to both sides of y = 100, so 98 and 102 are covered and 106 is clear.
    EXPECT_EQ(Pixel(350, 98), 0xFFFFFFu);
    EXPECT_EQ(Pixel(350, 102), 0xFFFFFFu);
    EXPECT_EQ(Pixel(350, 106), 0u);
    kit.DrawLine(300, 200, 400, 200, 0xFFFFFF, 1);
    EXPECT_EQ(Pixel(350, 200), 0xFFFFFFu);
    EXPECT_EQ(Pixel(350, 201), 0u);
}

TEST_F(KitImages, OffscreenTargetsClipAndReadBack) {
    int off = kit.MakeOffscreen(100, 50, false);
    ASSERT_GE(off, 1);
    kit.SetDrawTarget(off);
    EXPECT_EQ(kit.GetDrawTarget(), off);
    EXPECT_EQ(Pixel(0, 0), 0u);
    kit.SetClipRect(10, 10, 20, 20);
    kit.DrawRect(0, 0, 100, 50, 0xFF0000, true);
    EXPECT_EQ(Pixel(15, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(5, 5), 0u);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // The size is that of the selected target, not of the 640 x 480 screen.
    ASSERT_TRUE(kit.ReadDrawTarget(&w, &h, &px));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);

    // Selecting a target lifts the clip.
    kit.SetDrawTarget(Kit::kBackBuffer);
    kit.DrawRect(0, 0, 640, 480, 0x00FF00, true);
    EXPECT_EQ(Pixel(600, 400), kGreen);
    kit.DrawImage(200, 200, off, false);
    EXPECT_EQ(Pixel(215, 215), 0xFF0000u);
    // The part the clip kept empty is still black, and a draw without transparency copies that
    // black over the green.
    EXPECT_EQ(Pixel(205, 205), 0u);
    kit.ClearDrawTarget();
    EXPECT_EQ(Pixel(215, 215), 0u);

    // A deleted target sends drawing back to the back buffer.
    kit.SetDrawTarget(off);
    // Deleted while selected; otherwise later draws would go to a target that no longer exists.
    kit.DeleteHandle(off);
    EXPECT_EQ(kit.GetDrawTarget(), Kit::kBackBuffer);
}

TEST_F(KitImages, ScreenSavedAsBmp) {
    kit.DrawRect(0, 0, 10, 10, 0x123456, true);
    std::string p = Path("shot.bmp");
    ASSERT_EQ(kit.SaveScreenToBmp(0, 0, 640, 480, p), 0);
    SDL_Surface* s = SDL_LoadBMP(p.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 480);
    // The loaded surface may have another pixel layout, so it is converted before its pixels are
    // read as 32-bit values. The three bytes of 0x123456 differ, so swapped channels would be
    // noticed.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(static_cast<uint32_t*>(c->pixels)[0] & 0xFFFFFF, 0x123456u);
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    EXPECT_EQ(kit.SaveScreenToBmp(0, 0, 640, 480, Path("no/such/folder/x.bmp")), -1);
}

TEST_F(KitImages, TextIsDrawnInItsColourAndMeasured) {
    kit.SetFontSize(20);
    const int w20 = kit.GetTextWidth("TARKOVEN");
    EXPECT_GT(w20, 50);
    kit.SetFontSize(40);
    // Only more than one and a half times is asked for, not exactly double, as glyph widths are
    // rounded at each size.
    EXPECT_GT(kit.GetTextWidth("TARKOVEN"), w20 * 3 / 2);
    kit.SetFontSize(20);
    kit.DrawText(100, 100, "HHHH", 0xFF0000, 0xFF0000);
    int w = 0, h = 0, red = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(kit.ReadDrawTarget(&w, &h, &px));
    // Counts pixels of exactly the text colour in the text's area, so the check does not depend on
    // the shape of any letter.
    for (int y = 100; y < 130; ++y)
        for (int x = 100; x < 100 + w20; ++x) red += (px[size_t(y * w + x)] & 0xFFFFFF) == 0xFF0000u;
    EXPECT_GT(red, 20);
}

TEST_F(KitImages, ScreenModeAndWindowModeChangeKeepTheKitWorking) {
    // The display restart: full screen at 1024 x 768, then back to a window.
    kit.ChangeWindowMode(false);
    kit.SetScreenMode(1024, 768, 32, 60);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(kit.ReadDrawTarget(&w, &h, &px));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    // This spot lies outside 640 x 480, so it can only be drawn if the target really grew.
    kit.DrawRect(1000, 700, 1010, 710, 0xFF0000, true);
    EXPECT_EQ(Pixel(1005, 705), 0xFF0000u);
    kit.FlipScreen();
    kit.ChangeWindowMode(true);
    kit.SetScreenMode(640, 480, 32, 60);
    ASSERT_TRUE(kit.ReadDrawTarget(&w, &h, &px));
    EXPECT_EQ(w, 640);
    const SDL_Rect shown = kit.PresentRect();
    // Checks w : h = 4 : 3 without division; 640 x 480 gives 1920 on both sides.
    EXPECT_EQ(shown.w * 3, shown.h * 4);
}
