// Pictures and effects decoded ahead on the SDL kit's worker: the loads that follow take
// them and behave as without it, and whatever is not loaded is let go.
#include <cstdio>
#include <vector>

#include "kit_fixture.h"

namespace {

// Left half magenta (the transparent colour), right half a colour of its own.
uint32_t HalfKeyed(int x, int) { return x < 4 ? 0xFF00FF : 0x2080C0; }

}  // namespace

class KitPrefetch : public SdlKitTest {
protected:
    void SetUp() override {
        SdlKitTest::SetUp();
        picture = MakePicture("half.bmp", 8, 8, HalfKeyed);
        sheet = MakePicture("sheet.png", 16, 8, [](int x, int) { return x < 8 ? 0x10C010 : 0xC01010; });
        tone = Path("tone.wav");
        WriteTone(tone, 100);
    }
    // Draws the image over grey at (0, 0) with transparency and reads (1, 1) and (6, 6).
    std::pair<uint32_t, uint32_t> Drawn(int h) {
        kit.DrawRect(0, 0, 640, 480, 0x808080, true);
        kit.DrawImage(0, 0, h, true);
        return {Pixel(1, 1), Pixel(6, 6)};
    }
    // Light frames until the decoded pictures are textures (a flip after a light frame
    // spends a few milliseconds on them).
    void FlipUntilTextures(int pictures) {
        for (int i = 0; i < 100 && kit.PrefetchCounts().texturesAhead < pictures; ++i) {
            kit.PumpMessages();
            kit.FlipScreen();
        }
        EXPECT_EQ(kit.PrefetchCounts().texturesAhead, pictures);
    }
    int Prefetched() {
        const SdlPrefetcher::Counts c = kit.PrefetchCounts();
        return c.ready + c.waited;
    }
    std::string picture, sheet, tone;
};

TEST_F(KitPrefetch, LoadsTakeTheDecodesAndMatchPlainLoads) {
    // Loaded plainly first, as every stage start did before.
    const int plain = kit.LoadImage(picture);
    const std::pair<uint32_t, uint32_t> plainPixels = Drawn(plain);
    EXPECT_EQ(plainPixels, std::make_pair(0x808080u, 0x2080C0u));
    kit.DeleteHandle(plain);

    // The picture is listed twice, as when two enemy types share one file.
    kit.PrefetchFiles({{picture}, {picture}, {sheet}, {tone, true}});
    kit.WaitForPrefetch();
    FlipUntilTextures(3);  // between frames the pictures become textures
    const int a = kit.LoadImage(picture), b = kit.LoadImage(picture);
    int cells[2] = {-1, -1};
    ASSERT_EQ(kit.LoadImageStrip(sheet, 2, 2, 1, 8, 8, cells), 0);
    const int sound = kit.AudioOpen() ? kit.LoadSound(tone) : -1;
    EXPECT_EQ(Prefetched(), kit.AudioOpen() ? 4 : 3);
    EXPECT_EQ(kit.PrefetchUntaken(), 0);

    EXPECT_EQ(a, plain);  // the handle a plain load would have given
    EXPECT_NE(b, a);
    EXPECT_EQ(Drawn(a), plainPixels);
    EXPECT_EQ(Drawn(b), plainPixels);
    EXPECT_EQ(Pixel(1, 1), 0x808080u);
    kit.DrawImage(0, 0, cells[1], false);
    EXPECT_EQ(Pixel(2, 2), 0xC01010u);
    if (kit.AudioOpen()) {
        ASSERT_GE(sound, 0);
        kit.PlaySound(sound, 1, true);
        EXPECT_EQ(kit.IsSoundPlaying(sound), 1);
    }
}

TEST_F(KitPrefetch, AMissingOrBrokenFileFailsAndIsReportedAsWithout) {
    FILE* broken = fopen(Path("broken.wav").c_str(), "wb");
    ASSERT_NE(broken, nullptr);
    fputs("not a sound", broken);
    fclose(broken);
    const std::string missing = Path("missing.bmp");
    kit.PrefetchFiles({{missing}, {Path("missing.wav"), true}, {Path("broken.wav"), true}, {picture}});
    kit.WaitForPrefetch();
    testing::internal::CaptureStderr();
    const int image = kit.LoadImage(missing);
    int cells[2] = {7, 7};
    const int strip = kit.LoadImageStrip(missing, 2, 2, 1, 4, 4, cells);
    const int sound = kit.LoadSound(Path("missing.wav"));
    const int noise = kit.LoadSound(Path("broken.wav"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(image, -1);
    EXPECT_EQ(strip, -1);
    EXPECT_EQ(cells[0], -1);
    EXPECT_EQ(sound, -1);
    EXPECT_EQ(noise, -1);
    EXPECT_NE(said.find("image not loaded: " + missing), std::string::npos) << said;
    if (kit.AudioOpen()) {
        EXPECT_NE(said.find("sound not loaded: " + Path("missing.wav")), std::string::npos);
    }
    // The good file after them still comes from the worker.
    EXPECT_GE(kit.LoadImage(picture), 0);
    EXPECT_GE(Prefetched(), 1);
}

TEST_F(KitPrefetch, ALoadNotListedOrAfterTheListIsLetGoDecodesItself) {
    // Nothing listed: a stage started without a prefetch.
    EXPECT_EQ(Drawn(kit.LoadImage(picture)).second, 0x2080C0u);
    EXPECT_EQ(Prefetched(), 0);

    // Listed, then let go before the load: the load decodes the file itself.
    kit.PrefetchFiles({{picture}, {sheet}, {tone, true}});
    kit.PrefetchFiles({});
    EXPECT_EQ(kit.PrefetchUntaken(), 0);
    EXPECT_EQ(Drawn(kit.LoadImage(picture)).second, 0x2080C0u);
    EXPECT_EQ(Prefetched(), 0);

    // A new list replaces the old one; what is left at the end is freed with the platform.
    kit.PrefetchFiles({{sheet}, {tone, true}});
    kit.PrefetchFiles({{picture}, {tone, true}});
    EXPECT_EQ(kit.PrefetchUntaken(), kit.AudioOpen() ? 2 : 1);
    int cells[2] = {-1, -1};
    EXPECT_EQ(kit.LoadImageStrip(sheet, 2, 2, 1, 8, 8, cells), 0);
    EXPECT_EQ(Prefetched(), 0);
}

TEST_F(KitPrefetch, APictureKeyedBeforeTheColourChangedIsKeyedAgain) {
    kit.PrefetchFiles({{picture}, {picture}});
    kit.WaitForPrefetch();
    FlipUntilTextures(2);
    EXPECT_EQ(kit.PrefetchUntaken(), 2);
    kit.SetTransparentColor(0x20, 0x80, 0xC0);
    // Now the right half is see-through and the magenta half shows.
    EXPECT_EQ(Drawn(kit.LoadImage(picture)), std::make_pair(0xFF00FFu, 0x808080u));
    kit.SetTransparentColor(255, 0, 255);
    EXPECT_EQ(Drawn(kit.LoadImage(picture)), std::make_pair(0x808080u, 0x2080C0u));
}

TEST_F(KitPrefetch, LoadsThatOvertakeTheWorkerGetTheSamePictures) {
    // No wait: some loads find their file decoded, some being decoded, some not reached.
    std::vector<FileToLoad> files(12, FileToLoad{picture});
    kit.PrefetchFiles(files);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Drawn(kit.LoadImage(picture)), std::make_pair(0x808080u, 0x2080C0u));
    }
    const SdlPrefetcher::Counts c = kit.PrefetchCounts();
    EXPECT_EQ(c.ready + c.waited + c.unstarted, 12);
    EXPECT_EQ(kit.PrefetchUntaken(), 0);
}
