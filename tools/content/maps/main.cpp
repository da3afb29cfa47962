// tarkoven-mapc SOURCE_DIR DATA_DIR: compiles every stage map source (stageN.txt,
// stageNhard.txt) of SOURCE_DIR into DATA_DIR/map/stageN[hard]/map.fmf.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "maps/fmf_writer.h"
#include "maps/map_source.h"
#include "maps/map_tiling.h"

namespace fs = std::filesystem;

namespace {

// Serves both the sources listed by main and, passed to ParseMapSource, the base files they name.
// Binary mode keeps line ends as they are; the parser strips a trailing carriage return itself. An
// empty file gives an empty string, not nullopt.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Returns 2 for wrong usage, 1 if the directory cannot be listed or at least one map failed, and 0
// otherwise. A failed map is reported and counted, and the loop goes on to the next.
int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: tarkoven-mapc SOURCE_DIR DATA_DIR\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    fs::path sourceDir = argv[1], dataDir = argv[2];
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(sourceDir, ec))
        if (e.is_regular_file() && e.path().extension() == ".txt") sources.push_back(e.path());
    if (ec) {
        fprintf(stderr, "%s: error: cannot list the map sources\n", sourceDir.c_str());
        return 1;
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run. The
    // order is by text: stage10.txt comes before stage2.txt.
    std::sort(sources.begin(), sources.end());
    int failures = 0;
    for (const fs::path& path : sources) {
        mapc::MapError error;
        std::optional<std::string> text = ReadText(path.string());
        std::optional<mapc::SourceMap> source;
        std::optional<mapc::CompiledMap> map;
        if (!text) error = {path.string(), 0, 0, "cannot read the file"};
        else if ((source = mapc::ParseMapSource(path.string(), *text, ReadText, &error)))
            map = mapc::CompileMap(*source, &error);
        // One test covers reading, parsing and compiling, since a failure in an earlier step
        // leaves map empty too. Past this point source is set as well, which the output path
        // relies on.
        if (!map) {
            fprintf(stderr, "%s\n", error.Format().c_str());
            ++failures;
            continue;
        }
        fs::path out = dataDir / "map" / source->name / "map.fmf";
        if (!mapc::WriteFmf(*map, out.string())) {
            fprintf(stderr, "%s: error: cannot write %s\n", path.c_str(), out.c_str());
            ++failures;
            continue;
        }
        printf("%-12s %3d x %-3d chips %-2d start (%d, %d)  enemies %-3d targets %-2d par %d frames\n",
               source->name.c_str(), map->width, map->height, map->chipSet, map->startColumn,
               map->startRow, map->enemies, map->targets, map->parTime);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    printf("%zu map sources in %.1f ms\n", sources.size(), ms);
    return failures ? 1 : 0;
}
