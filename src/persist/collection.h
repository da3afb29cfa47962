#pragma once
// The collection of enemy vehicles met ("Option/zukan.dat"): 26 entries, one per vehicle
// of the three variant families; 1 not yet collected, 2 collected. Read at display start,
// written at shutdown and before a display restart; the museum shows entry n - 1 as item n.
#include <cstdint>
#include <string>

struct Game;

constexpr int kCollectionEntries = 26;
// First entry of each family: light tanks 0..15, infantry vehicles 16..21, armoured cars
// 22..25.
constexpr int kCollectionLightTanks = 0;
constexpr int kCollectionInfantryVehicles = 16;
constexpr int kCollectionArmouredCars = 22;
constexpr int16_t kNotCollected = 1;
constexpr int16_t kCollected = 2;

struct Collection {
    int16_t entries[kCollectionEntries] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                           1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// All entries 1, then the file's integers in order. A missing file leaves all 1; a short
// or damaged file keeps the entries before the damage and leaves the rest at 1.
void LoadCollection(Collection& c, const std::string& path);
void LoadCollection(Game& g);
// The entries on one line separated by spaces, then a line feed, written whole. False
// when the write failed (the old file stays).
std::string CollectionLine(const Collection& c);
bool SaveCollection(const Collection& c, const std::string& path);
// The game's own: a collection file that could not be read is not written back unchanged.
void SaveCollection(Game& g);
// Marks an entry collected; entries outside the 26 are ignored.
void MarkCollected(Collection& c, int entry);
