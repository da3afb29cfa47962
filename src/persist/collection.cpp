/*
 * Turns the entries into one line of text and back. Loading registers the line built from what was
 * just read in case the file is unreadable, and saving offers the line built from the current
 * entries, so equal lines mean nothing changed in between.
 */
#include "persist/collection.h"

#include <fstream>
#include <limits>

#include "game/game.h"
#include "core/atomic_file.h"
#include "persist/kept_files.h"

namespace {

const char kCollectionPath[] = "Option/zukan.dat";

}  // namespace

void LoadCollection(Collection& c, const std::string& path) {
    c = Collection{};
    std::ifstream in(path);
    for (int16_t& entry : c.entries) {
        long long v = 0;
        // A number too wide even for long long fails the extraction itself and ends the reading
        // here, as a letter or the end of the file does.
        if (!(in >> v)) return;
        // A number too wide for an entry is damage: the reading stops there.
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
            return;
        entry = int16_t(v);
    }
}

void LoadCollection(Game& g) {
    LoadCollection(g.collection, kCollectionPath);
    KeepIfUnreadable(g.keptFiles, kCollectionPath, CollectionLine(g.collection));
}

std::string CollectionLine(const Collection& c) {
    // Numbers separated by single spaces, one line.
    std::string line;
    for (int i = 0; i < kCollectionEntries; ++i) {
        if (i > 0) line += ' ';
        line += std::to_string(c.entries[i]);
    }
    return line + '\n';
}

bool SaveCollection(const Collection& c, const std::string& path) { return WriteFileWhole(path, CollectionLine(c)); }

void SaveCollection(Game& g) { WriteUnlessKept(g.keptFiles, kCollectionPath, CollectionLine(g.collection)); }

void MarkCollected(Collection& c, int entry) {
    if (entry >= 0 && entry < kCollectionEntries) c.entries[entry] = kCollected;
}
