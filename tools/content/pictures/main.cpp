// Draws every picture the game loads into data/ and writes data/manifest/pictures.txt,
// one line per file: path cells columns rows cellWidth cellHeight.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "pictures/sheet.h"
#include "worker_count.h"

// Fills the sheet list first, lets a pool of threads draw from it while it stays unchanged, and
// writes the manifest from the same list once they have joined. Exits with 2 on wrong usage, 1 if
// a picture failed or the manifest could not be opened.
int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: tarkoven-pictures DATA_DIR\n");
        return 2;
    }
    std::string dataDir = argv[1];
    SheetList sheets;
    RegisterAllSheets(sheets);

    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        // The atomic increment gives each index to one thread only. With 3 sheets and 2 threads, 0
        // to 2 are drawn, and 3 and 4 end the two loops.
        for (size_t i; (i = next++) < sheets.size();) {
            if (!WriteSheet(sheets[i], dataDir)) {
                fprintf(stderr, "could not write %s\n", sheets[i].path.c_str());
                ++failures;
            }
        }
    };
    const unsigned n = WorkerCount();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    std::filesystem::create_directories(std::filesystem::path(dataDir) / "manifest");
    FILE* m = fopen((std::filesystem::path(dataDir) / "manifest" / "pictures.txt").c_str(), "w");
    if (!m) return 1;
    // Lines keep registration order, whichever thread finished first, and a sheet that failed is
    // still listed.
    for (const Sheet& s : sheets)
        fprintf(m, "%s %d %d %d %d %d\n", s.path.c_str(), s.cells, s.columns, s.rows, s.cellW,
                s.cellH);
    fclose(m);
    return failures ? 1 : 0;
}
