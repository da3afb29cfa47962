// The museum as a player sees it: a vehicle met stands in its bay, one not met shows the
// question-mark card, and the frame lies over both.
#include "frontend/museum.h"
#include "persist/collection.h"
#include "picture_scene_fixture.h"

namespace {

class MuseumPicture : public PictureSceneTest {
protected:
    void SetUp() override {
        PictureSceneTest::SetUp();
        g->progress.startMode = kStartMuseum;
        MarkCollected(g->collection, 0);  // item 1, in cell 0
        OpenMuseum(*g, s);
    }
    void TearDown() override {
        CloseMuseum(*g, s);
        PictureSceneTest::TearDown();
    }
    MuseumScene s;
    uint8_t back = 0;
};

TEST_F(MuseumPicture, MetVehiclesStandInTheirBaysAndTheOthersShowCards) {
    ASSERT_TRUE(MuseumFrame(*g, s, back));
    const Picture shown = Shown();
    const SourcePicture card("data/collection/hatena.bmp");
    const SourcePicture frame("data/collection/bg.bmp");
    // Cell 1 (x 128, y 25) is not met: the card fills it.
    ExpectShows(shown, card, 32, 20, 128 + 32, 25 + 20, "card");
    ExpectShows(shown, card, 10, 80, 128 + 10, 25 + 80, "card");
    // Cell 0 (x 48, y 25) is met: no card, the vehicle on the case's floor.
    const uint32_t floor = 0x181E22;
    EXPECT_TRUE(NearColour(shown.At(48 + 5, 25 + 48), floor, 6));  // beside the hull
    int painted = 0;
    for (int y = 0; y < 96; y += 2)
        for (int x = 0; x < 64; x += 2)
            if (!NearColour(shown.At(48 + x, 25 + y), floor, 12)) ++painted;
    EXPECT_GT(painted, 150);
    // The frame around the bays.
    ExpectShows(shown, frame, 20, 300, 20, 300, "frame");
}

}  // namespace
