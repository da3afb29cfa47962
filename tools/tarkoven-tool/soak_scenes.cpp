// Which scene the soak's program is in: the scene table's functions wrapped so that each
// notes itself on entry and hands back to the flow on return. The table holds plain
// functions, so the note lives here, one per process (the soak runs one program at a time).
#include "game/game.h"
#include "frontend/title.h"
#include "soak.h"

namespace {

SoakScene gScene = SoakScene::kFlow;
TitlePage gTitlePage = TitlePage::kMain;  // while the title runs
SceneTable gReal;
long gVisits[kSoakScenes] = {};

// Runs `scene` as the current one; the flow has it back afterwards.
template <typename F, typename... Args>
auto Within(SoakScene scene, F f, Args&&... args) {
    gScene = scene;
    struct Back {
        ~Back() { gScene = SoakScene::kFlow; }
    } back;
    return f(std::forward<Args>(args)...);
}

// The same, as one more visit of the scene.
template <typename F, typename... Args>
auto Tracked(SoakScene scene, F f, Args&&... args) {
    ++gVisits[int(scene)];
    return Within(scene, f, std::forward<Args>(args)...);
}

constexpr int kLastStage = 25;

// Bucket order: the scenes as a game meets them, the stages, the stage result.
enum Bucket {
    kBucketFlow,
    kBucketLogo,
    kBucketDemo,
    kBucketTitle,
    kBucketOptions,  // the title's CONFIG page and the pages under it
    kBucketLoad,
    kBucketMuseum,
    kBucketCrew,
    kBucketSavePrompt,
    kBucketConversation,
    kBucketCustomize,
    kBucketResult,
    kBucketGameOver,
    kBucketEnding,
    kBucketStage1,  // stages 1..25 follow
    kBucketCount = kBucketStage1 + kLastStage,
};

const char* const kBucketNames[kBucketStage1] = {
    "flow",   "logo",        "demo",         "title",     "options", "load",      "museum",
    "crew",   "save prompt", "conversation", "customize", "result",  "game over", "ending",
};

// The title, frame by frame, so the frames on its option pages are told apart.
uint8_t TitleWithPages(Game& g) {
    TitleScene s;
    OpenTitle(g, s);
    gTitlePage = s.page;
    while (TitleFrame(g, s)) gTitlePage = s.page;
    CloseTitle(g, s);
    gTitlePage = TitlePage::kMain;
    return s.quit;
}

}  // namespace

SceneTable TrackedScenes() {
    gReal = GameScenes();
    gScene = SoakScene::kFlow;
    SceneTable t;
    t.logo = [](Game& g) { return Tracked(SoakScene::kLogo, gReal.logo, g); };
    t.openingDemo = [](Game& g) { return Tracked(SoakScene::kDemo, gReal.openingDemo, g); };
    t.title = [](Game& g) { return Tracked(SoakScene::kTitle, TitleWithPages, g); };
    t.loadScreen = [](Game& g, uint8_t& back) { return Tracked(SoakScene::kLoad, gReal.loadScreen, g, back); };
    t.museum = [](Game& g, uint8_t& back) { return Tracked(SoakScene::kMuseum, gReal.museum, g, back); };
    t.crewSelect = [](Game& g, uint8_t& back) { return Tracked(SoakScene::kCrew, gReal.crewSelect, g, back); };
    t.savePrompt = [](Game& g, uint8_t& back) {
        return Tracked(SoakScene::kSavePrompt, gReal.savePrompt, g, back);
    };
    t.conversation = [](Game& g, uint8_t& back, int n) {
        return Tracked(SoakScene::kConversation, gReal.conversation, g, back, n);
    };
    t.customize = [](Game& g, uint8_t& back) { return Tracked(SoakScene::kCustomize, gReal.customize, g, back); };
    t.gameOver = [](Game& g, uint8_t& back) { Tracked(SoakScene::kGameOver, gReal.gameOver, g, back); };
    t.ending = [](Game& g, uint8_t& back) { Tracked(SoakScene::kEnding, gReal.ending, g, back); };
    // The stage's loading frame belongs to it; the loop after it counts the visit.
    t.startStage = [](Game& g) { return Within(SoakScene::kStage, gReal.startStage, g); };
    t.stageLoop = [](Game& g) { Tracked(SoakScene::kStage, gReal.stageLoop, g); };
    return t;
}

SoakScene CurrentSoakScene() { return gScene; }

TitlePage CurrentTitlePage() { return gTitlePage; }

long SceneVisits(SoakScene scene) { return gVisits[int(scene)]; }

const char* SceneName(SoakScene scene) {
    static const char* const kNames[kSoakScenes] = {
        "flow",         "logo",      "demo",  "title",     "load",   "museum", "crew", "save prompt",
        "conversation", "customize", "stage", "game over", "ending",
    };
    return kNames[int(scene)];
}

int FrameBucket(const Game& g, SoakScene scene) {
    switch (scene) {
    case SoakScene::kFlow: return kBucketFlow;
    case SoakScene::kLogo: return kBucketLogo;
    case SoakScene::kDemo: return kBucketDemo;
    case SoakScene::kTitle:
        return gTitlePage == TitlePage::kMain || gTitlePage == TitlePage::kDifficulty ? kBucketTitle
                                                                                    : kBucketOptions;
    case SoakScene::kLoad: return kBucketLoad;
    case SoakScene::kMuseum: return kBucketMuseum;
    case SoakScene::kCrew: return kBucketCrew;
    case SoakScene::kSavePrompt: return kBucketSavePrompt;
    case SoakScene::kConversation: return kBucketConversation;
    case SoakScene::kCustomize: return kBucketCustomize;
    case SoakScene::kGameOver: return kBucketGameOver;
    case SoakScene::kEnding: return kBucketEnding;
    case SoakScene::kStage:
        if (g.stage.clearTimer >= 160) return kBucketResult;
        if (g.progress.stage >= 1 && g.progress.stage <= kLastStage) return kBucketStage1 + g.progress.stage - 1;
        return kBucketFlow;  // the stage number is already 0 on the way out
    }
    return kBucketFlow;
}

int FrameBuckets() { return kBucketCount; }

std::string BucketName(int bucket) {
    if (bucket >= kBucketStage1) return "stage " + std::to_string(bucket - kBucketStage1 + 1);
    return kBucketNames[bucket];
}

bool IsStageBucket(int bucket) { return bucket >= kBucketStage1; }
