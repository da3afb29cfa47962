// The state fingerprint cannot miss a field without anyone noticing: every byte of every
// record of the game is changed in turn, and each change must change the game's hash,
// unless the byte is padding or lies in a field listed here as left out, with the reason.
// A new field is thus either hashed or listed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "game/game.h"
#include "game/state_hash.h"
#include "core/null_kit.h"

// The compiler's own knowledge of padding (GCC 11 and later).
#if defined(__has_builtin)
#if __has_builtin(__builtin_clear_padding)
#define TARKOVEN_KNOWS_PADDING 1
#endif
#endif

#ifdef TARKOVEN_KNOWS_PADDING
namespace {

// Bytes [from, to) of a record.
struct Bytes {
    size_t from, to;
};

template <typename R, typename M>
Bytes Field(const R& record, const M& member) {
    const size_t from = size_t(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record));
    return {from, from + sizeof(M)};
}

struct LeftOut {
    Bytes bytes;
    const char* why;
};

// The gap between two neighbouring fields, or after the last one: padding. The compiler
// does not report the padding that follows a large array of records, so it is named here;
// a gap as wide as a double cannot be padding, and fails.
template <typename R, typename A, typename B>
LeftOut Gap(const R& record, const A& before, const B& after) {
    return {{Field(record, before).to, Field(record, after).from}, "padding"};
}
template <typename R, typename A>
LeftOut GapAtEnd(const R& record, const A& last) {
    return {{Field(record, last).to, sizeof(R)}, "padding"};
}

// All elements of an array of records after the first stand for them all (the hash treats
// them alike), and the padding of the first.
template <typename R, typename E, size_t N>
std::vector<LeftOut> FirstOf(const R& record, const E (&array)[N]) {
    const Bytes whole = Field(record, array);
    std::vector<LeftOut> out = {{{whole.from + sizeof(E), whole.to}, "like the first"}};
    auto element = std::make_unique<E>();
    auto* bytes = reinterpret_cast<unsigned char*>(element.get());
    std::memset(bytes, 0xFF, sizeof(E));
    __builtin_clear_padding(element.get());
    for (size_t i = 0; i < sizeof(E); ++i)
        if (bytes[i] == 0) out.push_back({{whole.from + i, whole.from + i + 1}, "padding"});
    return out;
}

std::vector<LeftOut> Join(std::initializer_list<std::vector<LeftOut>> lists) {
    std::vector<LeftOut> all;
    for (const auto& l : lists) all.insert(all.end(), l.begin(), l.end());
    return all;
}

bool Inside(size_t i, const std::vector<LeftOut>& out) {
    for (const LeftOut& o : out)
        if (i >= o.bytes.from && i < o.bytes.to) return true;
    return false;
}

std::string Describe(const std::vector<size_t>& offsets) {
    std::string text;
    for (size_t k = 0; k < offsets.size(); ++k) {
        if (k > 0 && offsets[k] == offsets[k - 1] + 1 && k + 1 < offsets.size() && offsets[k + 1] == offsets[k] + 1)
            continue;
        if (k > 0 && offsets[k] == offsets[k - 1] + 1) {
            text += "..";
        } else if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(offsets[k]);
    }
    return text;
}

// The padding bytes of a record type. The compiler knows them for plain records; a record
// that holds a container is built twice, on bytes of 0xFF and of 0x00, and the bytes its
// construction leaves as they were are its padding.
template <typename R>
std::vector<bool> Padding() {
    std::vector<bool> padding(sizeof(R));
    if constexpr (std::is_trivially_copyable_v<R>) {
        auto record = std::make_unique<R>();
        auto* bytes = reinterpret_cast<unsigned char*>(record.get());
        std::memset(bytes, 0xFF, sizeof(R));
        __builtin_clear_padding(record.get());
        for (size_t i = 0; i < sizeof(R); ++i) padding[i] = bytes[i] == 0;
    } else {
        std::vector<unsigned char> built[2];
        for (int k = 0; k < 2; ++k) {
            auto raw = std::make_unique<std::max_align_t[]>(sizeof(R) / sizeof(std::max_align_t) + 1);
            auto* at = reinterpret_cast<unsigned char*>(raw.get());
            std::memset(at, k == 0 ? 0xFF : 0x00, sizeof(R));
            R* r = new (at) R();
            built[k].assign(at, at + sizeof(R));
            r->~R();
        }
        for (size_t i = 0; i < sizeof(R); ++i) padding[i] = built[0][i] != built[1][i];
    }
    return padding;
}

// Fills every byte of the record that is not left out with 1 (so every slot counts as in
// use and every text runs to its end), then sets each non-padding byte to 0 in turn.
// Returns the offsets whose change the hash did not see.
template <typename R>
std::vector<size_t> UnseenBytes(Game& g, R& record, const std::vector<LeftOut>& out,
                                const std::function<uint64_t(const Game&)>& hash) {
    const std::vector<bool> padding = Padding<R>();
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(R); ++i)
        if (!Inside(i, out) && !padding[i]) bytes[i] = 1;

    const uint64_t base = hash(g);
    std::vector<size_t> unseen;
    for (size_t i = 0; i < sizeof(R); ++i) {
        if (padding[i] || Inside(i, out)) continue;
        bytes[i] = 0;
        if (hash(g) == base) unseen.push_back(i);
        bytes[i] = 1;
    }
    return unseen;
}

template <typename R>
void ExpectEveryFieldHashed(const char* name, R& (*select)(Game&),
                            std::vector<LeftOut> (*leftOut)(const R&),
                            uint64_t (*hash)(const Game&)) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    R& record = select(*g);
    const std::vector<LeftOut> out = leftOut(record);
    for (const LeftOut& o : out) {
        if (std::string(o.why) != "padding") continue;
        EXPECT_LT(o.bytes.to - o.bytes.from, sizeof(double)) << name << ": a gap at " << o.bytes.from;
    }
    const std::vector<size_t> unseen = UnseenBytes(*g, record, out, hash);
    EXPECT_TRUE(unseen.empty()) << name << ": the hash does not see bytes " << Describe(unseen)
                                << " (hash the field, or list it as left out with the reason)";
}

std::vector<LeftOut> Nothing(const auto&) { return {}; }

}  // namespace
#endif

TEST(StateHashFields, EveryFieldOfEveryRecordIsHashedOrListedAsLeftOut) {
#ifndef TARKOVEN_KNOWS_PADDING
    GTEST_SKIP() << "this compiler cannot tell padding from fields";
#else
    ExpectEveryFieldHashed<RandomState>(
        "RandomState", [](Game& g) -> RandomState& { return g.rng; }, Nothing,
        StateHash);
    ExpectEveryFieldHashed<InputState>(
        "InputState", [](Game& g) -> InputState& { return g.input; }, Nothing,
        StateHash);
    ExpectEveryFieldHashed<GameProgress>(
        "GameProgress", [](Game& g) -> GameProgress& { return g.progress; },
        [](const GameProgress& p) {
            return std::vector<LeftOut>{
                {Field(p, p.difficultyNames), "fixed names"},
                {Field(p, p.images), "image handles"},
            };
        },
        StateHash);
    ExpectEveryFieldHashed<Settings>(
        "Settings", [](Game& g) -> Settings& { return g.settings; },
        [](const Settings& s) {
            return std::vector<LeftOut>{
                {Field(s, s.rumble), "the pad's rumble changes nothing in play"},
                {Field(s, s.sharpScaling), "how the picture reaches the screen"},
                {Field(s, s.vsync), "how the picture reaches the screen"},
            };
        },
        StateHash);
    ExpectEveryFieldHashed<SoundState>(
        "SoundState", [](Game& g) -> SoundState& { return g.sound; },
        [](const SoundState& s) {
            return std::vector<LeftOut>{
                {Field(s, s.seHandle), "sound handles"},
                {Field(s, s.musicHandle), "music handles"},
            };
        },
        StateHash);
    ExpectEveryFieldHashed<StageMap>(
        "StageMap", [](Game& g) -> StageMap& { return g.map; },
        [](const StageMap& m) {
            return std::vector<LeftOut>{
                {{Field(m, m.terrain).from + sizeof(m.terrain[0]), Field(m, m.terrain).to},
                 "like the first cell, and the blocking masks made from the cells"},
                Gap(m, m.spawns, m.terrain),
                Gap(m, m.directions, m.startX),
                Gap(m, m.startAngleSet, m.targetCounter),
                Gap(m, m.enemyTotal, m.markers),
                {Field(m, m.ground), "only the loader writes the chip grids"},
                {Field(m, m.shadow), "only the loader writes the chip grids"},
                {Field(m, m.objects), "only the loader writes the chip grids"},
                {Field(m, m.spawns), "only the loader writes the spawn grid"},
                {Field(m, m.directions), "only the loader writes the direction grid"},
                {Field(m, m.markers), "what the loader read, kept for the tools"},
                {Field(m, m.sightMemo), "answers of sight lines, kept while the terrain stays as it is"},
            };
        },
        StateHash);
    ExpectEveryFieldHashed<StageState>(
        "StageState", [](Game& g) -> StageState& { return g.stage; },
        [](const StageState& s) {
            return std::vector<LeftOut>{
                {Field(s, s.groundChips), "image handles"},
                {Field(s, s.objectChips), "image handles"},
                {Field(s, s.shadowChips), "image handles"},
                {Field(s, s.backgroundImages), "image handles"},
                {Field(s, s.remainsImage), "image handles"},
                {Field(s, s.resultImage), "image handles"},
                Gap(s, s.stageGraphicsLoaded, s.tankX),
            };
        },
        StateHash);
    ExpectEveryFieldHashed<CameraState>(
        "CameraState", [](Game& g) -> CameraState& { return g.camera; }, Nothing,
        StateHash);
    ExpectEveryFieldHashed<PlayerState>(
        "PlayerState", [](Game& g) -> PlayerState& { return g.player; },
        [](const PlayerState& p) {
            return Join({FirstOf(p, p.shots),
                         {{Field(p, p.images), "image handles"},
                          {Field(p, p.hitCandidateCount), "a list the tank's frame makes and ends"},
                          {Field(p, p.hitCandidates), "a list the tank's frame makes and ends"},
                          Gap(p, p.images, p.hitCandidateCount), GapAtEnd(p, p.hitCandidates)}});
        },
        StateHash);
    ExpectEveryFieldHashed<EffectsState>(
        "EffectsState", [](Game& g) -> EffectsState& { return g.effects; },
        [](const EffectsState& fx) {
            return Join({FirstOf(fx, fx.effects), FirstOf(fx, fx.hazards), FirstOf(fx, fx.wrecks),
                         {{Field(fx, fx.images), "image handles"}}});
        },
        StateHash);
    ExpectEveryFieldHashed<HudState>(
        "HudState", [](Game& g) -> HudState& { return g.hud; },
        [](const HudState& hud) { return std::vector<LeftOut>{{Field(hud, hud.images), "image handles"}}; },
        StateHash);
    ExpectEveryFieldHashed<EnemyState>(
        "EnemyState", [](Game& g) -> EnemyState& { return g.enemies; },
        [](const EnemyState& t) {
            return Join({FirstOf(t, t.records),
                         {{Field(t, t.images), "image handles"}, Gap(t, t.upperCount, t.movingWallX),
                          {Field(t, t.freeAndFresh), "marks of the slots already reset"},
                          Gap(t, t.images, t.freeAndFresh), GapAtEnd(t, t.freeAndFresh)}});
        },
        StateHash);
    ExpectEveryFieldHashed<EnemyBulletTable>(
        "EnemyBulletTable", [](Game& g) -> EnemyBulletTable& { return g.enemyBullets; },
        [](const EnemyBulletTable& t) {
            return Join({FirstOf(t, t.slots),
                         {{Field(t, t.slots[0].slot), "the slot's own index"}, {Field(t, t.images), "image handles"}}});
        },
        StateHash);
    ExpectEveryFieldHashed<EnemyPartTable>(
        "EnemyPartTable", [](Game& g) -> EnemyPartTable& { return g.enemyParts; },
        [](const EnemyPartTable& t) {
            return Join({FirstOf(t, t.slots), {{Field(t, t.images), "image handles"}}});
        },
        StateHash);
#endif
}

// Every record of the game is one of those above or left out of the hash with its reason:
// a new record in Game is thus either hashed and probed there or listed here.
TEST(StateHashFields, EveryRecordOfTheGameIsHashedOrListedAsLeftOut) {
#ifndef TARKOVEN_KNOWS_PADDING
    GTEST_SKIP() << "this compiler cannot tell padding from fields";
#else
    NullKit kit;
    std::vector<unsigned char> built[2];
    for (int k = 0; k < 2; ++k) {
        auto raw = std::make_unique<std::max_align_t[]>(sizeof(Game) / sizeof(std::max_align_t) + 1);
        auto* at = reinterpret_cast<unsigned char*>(raw.get());
        std::memset(at, k == 0 ? 0xFF : 0x00, sizeof(Game));
        Game* g = new (at) Game(kit);
        built[k].assign(at, at + sizeof(Game));
        g->~Game();
    }
    auto g = std::make_unique<Game>(kit);
    const Game& r = *g;
    const std::vector<LeftOut> records = {
        {{0, Field(r, r.rng).from}, "the kit"},
        {Field(r, r.rng), "hashed"},
        {Field(r, r.input), "hashed"},
        {Field(r, r.progress), "hashed"},
        {Field(r, r.settings), "hashed"},
        {Field(r, r.sound), "hashed"},
        {Field(r, r.map), "hashed"},
        {Field(r, r.stage), "hashed"},
        {Field(r, r.camera), "hashed"},
        {Field(r, r.player), "hashed"},
        {Field(r, r.enemies), "hashed"},
        {Field(r, r.enemyBullets), "hashed"},
        {Field(r, r.enemyParts), "hashed"},
        {Field(r, r.effects), "hashed"},
        {Field(r, r.hud), "hashed"},
        {Field(r, r.trig), "tables built once from constants"},
        {Field(r, r.program), "which scene runs and the display's restarts"},
        {Field(r, r.frame), "pacing, frame times and draw targets"},
        {Field(r, r.glyphs), "image handles"},
        {Field(r, r.replay), "the input being recorded"},
        {Field(r, r.balance), "the tuning table, read once"},
        {Field(r, r.collection), "the museum's record, kept in its file"},
        {Field(r, r.keptFiles), "the files not to write over"},
    };
    std::vector<size_t> unlisted;
    for (size_t i = 0; i < sizeof(Game); ++i)
        if (built[0][i] == built[1][i] && !Inside(i, records)) unlisted.push_back(i);
    EXPECT_TRUE(unlisted.empty()) << "bytes " << Describe(unlisted)
                                  << " of Game are in no listed record (hash it and probe it above, or list it)";
#endif
}
