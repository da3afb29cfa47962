/*
 * Translates the words of a legend entry into a Meaning, and terrain kinds into terrain layer
 * numbers. ParseMeaning walks the words from left to right, resolving names through the constant
 * tables and plain numbers through a range check. It fills a local Meaning and copies it out only
 * on success, so a failed entry leaves the caller's value alone. DefaultLegend builds its Meanings
 * directly, without going through the parser.
 */
#include "maps/map_legend.h"

#include <charconv>

namespace mapc {

namespace {

struct Named {
    const char* name;
    int value;
};

// Several words may share one kind. The kind is held as an int so that all the tables fit the same
// Lookup, and ParseMeaning casts it back.
const Named kKinds[] = {
    {"open", int(Kind::Open)},         {"ground", int(Kind::Open)},
    {"road", int(Kind::Road)},         {"dirt", int(Kind::Dirt)},
    {"overpass", int(Kind::Overpass)}, {"bridge", int(Kind::Overpass)},
    {"rough", int(Kind::Rough)},       {"mud", int(Kind::Rough)},
    {"forest", int(Kind::Forest)},     {"low", int(Kind::Sandbags)},
    {"sandbags", int(Kind::Sandbags)}, {"crates", int(Kind::Crates)},
    {"wall", int(Kind::Wall)},         {"building", int(Kind::Building)},
    {"tree", int(Kind::Tree)},         {"rock", int(Kind::Rock)},
    {"water", int(Kind::Water)},
};

// Which half of the cell is solid, named by the corner it fills.
const Named kHalves[] = {
    {"lower-right", 2}, {"lower-left", 3}, {"upper-right", 4}, {"upper-left", 5},
};

// Sixteenths of a turn counted from right through down. The names cover only even values; odd ones
// must be written as numbers.
const Named kFacings[] = {
    {"right", 0}, {"down-right", 2}, {"down", 4},  {"down-left", 6},
    {"left", 8},  {"up-left", 10},   {"up", 12},   {"up-right", 14},
};

// Values run row by row through a three by three grid, from 17 at the up-left to 25 at the
// down-right. They share Meaning::direction with the facings, which end at 15, and with the aim
// value 16.
const Named kSpots[] = {
    {"up-left", 17},   {"up", 18},   {"up-right", 19},   {"left", 20},  {"centre", 21},
    {"center", 21},    {"right", 22}, {"down-left", 23}, {"down", 24},  {"down-right", 25},
};

const Named kCorners[] = {
    {"upper-left", 1}, {"upper-right", 2}, {"lower-left", 3}, {"lower-right", 4},
    {"top-left", 1},   {"top-right", 2},   {"bottom-left", 3}, {"bottom-right", 4},
};

// Names with a single code. Numbered variants are built from the families in EnemyCode.
const Named kEnemies[] = {
    {"soldier", 0},        {"medium-tank", 2},  {"heavy-tank", 3},   {"hatch", 4},
    {"double-hatch", 5},   {"missile-tank", 8}, {"turret-bunker", 9}, {"scout-car", 12},
    {"wall-block", 13},    {"barrel", 14},      {"mine", 15},
};

// Matches the exact spelling, case included. A miss leaves *out untouched, so callers can chain
// another attempt on the same target.
template <size_t N>
bool Lookup(const Named (&table)[N], const std::string& word, int* out) {
    for (const Named& n : table)
        if (word == n.name) {
            *out = n.value;
            return true;
        }
    return false;
}

// The whole word must be a number within lo..hi: an empty word, "12x" and "+5" all fail. *out
// changes only on success.
bool Number(const std::string& word, int lo, int hi, int* out) {
    int v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Enemy codes by number, by name, or as a family variant: "light-tank-3" (codes
// 192..207), "carrier-2" (208..213), "armoured-car-1" (224..227), "fortress-gun-0" (16..22).
bool EnemyCode(const std::string& word, int* out) {
    if (Number(word, 0, 255, out) || Lookup(kEnemies, word, out)) return true;
    struct Family {
        const char* prefix;
        int base, variants;
    } families[] = {{"light-tank-", 192, 16}, {"carrier-", 208, 6}, {"armoured-car-", 224, 4},
                                   {"fortress-gun-", 16, 7}};
    for (const Family& f : families) {
        std::string p = f.prefix;
        int v = 0;
        // "light-tank-3" leaves "3" after the prefix and gives 192 + 3 = 195. "light-tank-16" is
        // refused, as the last variant is 15, so a family cannot run into the codes of the next.
        if (word.rfind(p, 0) == 0 && Number(word.substr(p.size()), 0, f.variants - 1, &v)) {
            *out = f.base + v;
            return true;
        }
    }
    return false;
}

// Decided by kind, not by class: Forest shares the class of Rough and Crates that of Sandbags, yet
// neither has halves.
bool HasHalves(Kind k) { return k == Kind::Wall || k == Kind::Sandbags || k == Kind::Rough; }

}  // namespace

// The four open kinds come through the default, and so would a new kind added to the enum without
// a case here.
TerrainClass ClassOf(Kind k) {
    switch (k) {
    case Kind::Rough: case Kind::Forest: return TerrainClass::Rough;
    case Kind::Sandbags: case Kind::Crates: case Kind::Water: return TerrainClass::Low;
    case Kind::Wall: case Kind::Building: case Kind::Tree: case Kind::Rock: return TerrainClass::Wall;
    default: return TerrainClass::Open;
    }
}

// Expects a shape of 1..5. For Wall, with class value 1, shapes 1, 2, 3 give 1, 2, 3 and shapes 4,
// 5 give 18, 19, which is 16 above shapes 2 and 3. Open ground is 0 whatever the shape.
int TerrainValue(Kind k, int shape) {
    int base = int(ClassOf(k));
    if (base == 0) return 0;
    // Whole cell and the first two halves follow the class value; the last two sit 16 on.
    return shape <= 3 ? base + shape - 1 : base + shape + 13;
}

// Every source starts from these entries and may replace them in its legend. Water and enemies
// have no character here, so a map that needs them must define one.
std::map<char, Meaning> DefaultLegend() {
    std::map<char, Meaning> l;
    auto terrain = [](Kind k, int shape = 1) {
        Meaning m;
        m.kind = k;
        m.shape = shape;
        return m;
    };
    l['.'] = terrain(Kind::Open);
    l['='] = terrain(Kind::Road);
    l[':'] = terrain(Kind::Dirt);
    l['H'] = terrain(Kind::Overpass);
    l['~'] = terrain(Kind::Rough);
    l['%'] = terrain(Kind::Forest);
    l['s'] = terrain(Kind::Sandbags);
    l['c'] = terrain(Kind::Crates);
    l['#'] = terrain(Kind::Wall);
    l['B'] = terrain(Kind::Building);
    l['T'] = terrain(Kind::Tree);
    l['R'] = terrain(Kind::Rock);
    // Wall halves by the keypad: the digit sits where the solid corner is.
    l['1'] = terrain(Kind::Wall, 3);
    l['3'] = terrain(Kind::Wall, 2);
    l['7'] = terrain(Kind::Wall, 5);
    l['9'] = terrain(Kind::Wall, 4);
    Meaning start;
    start.marker = MarkerType::Start;
    start.direction = 12;
    l['S'] = start;
    return l;
}

// Takes either a terrain kind with an optional half, or a marker word followed by options. The
// index i is shared by the lambdas below and stands at the next unread word.
bool ParseMeaning(const std::vector<std::string>& words, Meaning* out, std::string* error) {
    Meaning m;
    size_t i = 0;
    auto fail = [&](const std::string& msg) {
        *error = msg;
        return false;
    };
    auto next = [&](const char* what, std::string* w) {
        if (i >= words.size()) return fail(std::string("expected ") + what + " at the end");
        *w = words[i++];
        return true;
    };
    // A kind with an optional half: "wall", "rough upper-left".
    auto kind = [&](Meaning* into) {
        std::string w;
        if (!next("a kind of terrain", &w)) return false;
        int k = 0;
        if (!Lookup(kKinds, w, &k)) return fail("unknown kind of terrain '" + w + "'");
        into->kind = Kind(k);
        int half = 0;
        // The next word is taken only if it names a half; otherwise it stays for the caller. In
        // "enemy 2 on road target", "target" is left for the option loop.
        if (i < words.size() && Lookup(kHalves, words[i], &half)) {
            if (!HasHalves(into->kind))
                return fail("'" + w + "' has no halves (only wall, low and rough do)");
            into->shape = half;
            ++i;
        }
        return true;
    };
    if (words.empty()) return fail("the character stands for nothing");
    std::string first = words[0];
    // i is still 0 here, so kind() reads the first word again as the terrain name. The marker
    // branch steps over that word instead.
    if (first != "enemy" && first != "start") {
        if (!kind(&m)) return false;
        if (i < words.size()) return fail("unexpected '" + words[i] + "'");
        *out = m;
        return true;
    }
    ++i;
    std::string w;
    if (first == "enemy") {
        m.marker = MarkerType::Enemy;
        if (!next("an enemy code", &w)) return false;
        if (!EnemyCode(w, &m.enemyCode)) return fail("unknown enemy '" + w + "' (0..255 or a name)");
    } else {
        m.marker = MarkerType::Start;
        m.direction = 12;  // up the map
    }
    bool onGiven = false;
    // Options come in any order. "facing", "aim" and "spot" all write direction, so the last one
    // wins. A start takes only "facing", "corner" and "on"; the enemy options fall through to the
    // error.
    while (i < words.size()) {
        w = words[i++];
        std::string arg;
        if (w == "facing") {
            if (!next("a direction", &arg)) return false;
            // Numbers stop at 15 because higher direction values have words of their own, "aim"
            // and "spot".
            if (!Lookup(kFacings, arg, &m.direction) && !Number(arg, 0, 15, &m.direction))
                return fail("unknown direction '" + arg + "'");
        } else if (w == "aim" && m.marker == MarkerType::Enemy) {
            m.direction = 16;
        } else if (w == "spot" && m.marker == MarkerType::Enemy) {
            if (!next("a spot", &arg)) return false;
            if (!Lookup(kSpots, arg, &m.direction)) return fail("unknown spot '" + arg + "'");
        } else if (w == "corner") {
            if (!next("a corner", &arg)) return false;
            if (!Lookup(kCorners, arg, &m.corner)) return fail("unknown corner '" + arg + "'");
        } else if (m.marker == MarkerType::Enemy && (w == "target" || w == "hold" || w == "wake")) {
            // A second flag is refused even if it repeats the first.
            if (m.flag != MarkerFlag::None) return fail("a marker carries one of target, hold, wake");
            m.flag = w == "target" ? MarkerFlag::Target : w == "hold" ? MarkerFlag::Hold : MarkerFlag::Wake;
        } else if (w == "on") {
            if (!kind(&m)) return false;
            onGiven = true;
            m.groundGiven = true;
        } else {
            return fail("unexpected '" + w + "'");
        }
    }
    // The start and the marker flags live in the terrain layer, so their cell is open ground.
    bool needsOpen = m.marker == MarkerType::Start || m.flag != MarkerFlag::None;
    // Tested after the loop because a flag may follow the ground, as in "enemy 2 on wall target".
    // An enemy without a flag may stand on any kind.
    if (onGiven && needsOpen && ClassOf(m.kind) != TerrainClass::Open)
        return fail(std::string(m.marker == MarkerType::Start ? "the start" : "a flagged marker") +
                    " must stand on open ground (open, road, dirt, overpass)");
    *out = m;
    return true;
}

}  // namespace mapc
