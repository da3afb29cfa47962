/*
 * Turns the text of a map source into a grid of cell meanings in two phases. Gather walks the
 * lines as a small state machine and calls itself on a base line, so the base's legend, rows,
 * placements and details land in the same Gathered ahead of the source's own. Resolve then looks
 * each grid character up in the finished legend, which lets a source redefine characters of a grid
 * it inherits. Placements go over the grid, and markers take their ground last. The first error is
 * stored through Fail and ends the parse.
 */
#include "maps/map_source.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace mapc {

std::string MapError::Format() const {
    std::ostringstream s;
    s << file;
    if (line > 0) s << ':' << line;
    if (column > 0) s << ':' << column;
    s << ": error: " << message;
    return s.str();
}

// Directories in the path are ignored. *stage is written only on success, but *hard may be written
// even when the result is false.
bool StageFromFileName(const std::string& fileName, int* stage, bool* hard) {
    std::string n = std::filesystem::path(fileName).filename().string();
    const std::string prefix = "stage", suffix = ".txt";
    if (n.size() <= prefix.size() + suffix.size() || n.rfind(prefix, 0) != 0 ||
        n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // For "stage12hard.txt" this is "12hard", cut down to "12" below. A middle of just "hard" is
    // not taken as the variant and then fails as a number.
    std::string mid = n.substr(prefix.size(), n.size() - prefix.size() - suffix.size());
    *hard = mid.size() > 4 && mid.compare(mid.size() - 4, 4, "hard") == 0;
    if (*hard) mid.resize(mid.size() - 4);
    int s = 0;
    auto [end, ec] = std::from_chars(mid.data(), mid.data() + mid.size(), s);
    // The number must use up the whole middle, so "3b" fails, and "03" is refused for its leading
    // zero.
    if (ec != std::errc() || end != mid.data() + mid.size() || s < 1 || s > 99 || mid[0] == '0')
        return false;
    *stage = s;
    return true;
}

namespace {

struct GridRow {
    std::string text;
    int line;  // where the row was written, for messages
    std::string file;
};

// Kept unchecked until Resolve, since a place line may come before the grid or the legend entry it
// needs.
struct Placement {
    char symbol;
    int column, row, line;
    std::string file;
};

// What the parse of one file (and its base) gathers before the grid is resolved.
struct Gathered {
    std::map<char, Meaning> legend = DefaultLegend();
    std::vector<GridRow> rows;
    std::vector<Placement> places;
    std::vector<DetailDensity> details;
};

// Splits at white space and drops a trailing comment; "//" counts only at the start of a word, so
// "a//b" stays whole.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        if (w.rfind("//", 0) == 0) break;
        out.push_back(w);
    }
    return out;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// A marker without "on" takes the open ground most of its four neighbours have (road,
// earth, overpass or plain ground), so a soldier in a field or on a road does not punch a
// hole of grass into it. Ties go to road, then earth, then overpass.
void StandMarkersOnTheirSurroundings(SourceMap& map) {
    const Kind order[] = {Kind::Road, Kind::Dirt, Kind::Overpass, Kind::Open};
    // Neighbours are counted in a copy, so ground given to one marker does not spread to the next
    // and the scan order does not matter.
    std::vector<std::vector<Meaning>> was = map.cells;
    for (int r = 0; r < map.Height(); ++r) {
        for (int c = 0; c < map.Width(); ++c) {
            Meaning& m = map.cells[r][c];
            if (m.marker == MarkerType::None || m.groundGiven) continue;
            int count[4] = {};
            const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            for (auto& s : steps) {
                int nc = c + s[0], nr = r + s[1];
                if (nc < 0 || nr < 0 || nc >= map.Width() || nr >= map.Height()) continue;
                // Only whole cells of the four ground kinds count; walls, water, rough ground and
                // halves have no vote.
                for (int k = 0; k < 4; ++k)
                    if (was[nr][nc].kind == order[k] && was[nr][nc].shape == 1) ++count[k];
            }
            // Plain ground is the starting choice and only a strictly larger count replaces it.
            // Two road and two earth neighbours give road, two road and two plain ones leave
            // plain, and so does a marker with nothing counted.
            int best = 3;
            for (int k = 0; k < 4; ++k)
                if (count[k] > count[best]) best = k;
            m.kind = order[best];
            m.shape = 1;
        }
    }
}

class Parser {
public:
    Parser(const SourceReader& read, MapError* error) : read_(read), error_(error) {}

    // Adds one source to g; false after the first error. depth is 0 for the source itself and
    // grows by one per base, so four nested bases are read at most, and bases that name each other
    // in a ring also end here.
    bool Gather(const std::string& path, const std::string& text, Gathered* g, int depth) {
        if (depth > 4) return Fail(path, 0, 0, "base sources nest too deep");
        enum class State { Top, Legend, Grid } state = State::Top;
        bool gridSeen = false, anythingSeen = false;
        int gridStart = 0;
        std::istringstream in(text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            // getline leaves the carriage return of Windows line endings; kept, it would stop
            // "end" from matching and fail the grid's character check.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (state == State::Grid) {
                // Inside the grid only this exact line is special: "//" is map text, and an empty
                // line becomes a row of no cells, which Resolve turns down.
                if (line == "end") {
                    state = State::Top;
                    continue;
                }
                for (size_t i = 0; i < line.size(); ++i)
                    if (static_cast<unsigned char>(line[i]) < 33 || static_cast<unsigned char>(line[i]) > 126)
                        return Fail(path, n, int(i) + 1,
                                    "map rows hold printable characters only (no spaces or tabs)");
                g->rows.push_back({line, n, path});
                continue;
            }
            // On a line of blanks the search gives npos; min turns it into the line's length, as
            // substr would throw on npos.
            std::string trimmed = line.substr(std::min(line.size(), line.find_first_not_of(" \t")));
            if (IsBlank(line) || trimmed.rfind("//", 0) == 0) continue;
            if (state == State::Legend) {
                if (trimmed == "end") {
                    state = State::Top;
                    continue;
                }
                // The symbol's 1-based column is also the 0-based index of the character after it,
                // where the search for the meaning starts. With two spaces before the symbol it is
                // 3.
                int column = int(line.size() - trimmed.size()) + 1;
                char symbol = trimmed[0];
                if (trimmed.size() > 1 && trimmed[1] != ' ' && trimmed[1] != '\t')
                    return Fail(path, n, column, "a legend entry is one character, then its meaning");
                if (static_cast<unsigned char>(symbol) > 126)
                    return Fail(path, n, column, "legend characters are plain ASCII");
                Meaning m;
                std::string why;
                size_t meaningAt = line.find_first_not_of(" \t", size_t(column));
                if (!ParseMeaning(Words(trimmed.substr(1)), &m, &why))
                    return Fail(path, n, meaningAt == std::string::npos ? column : int(meaningAt) + 1, why);
                g->legend[symbol] = m;
                continue;
            }
            std::vector<std::string> w = Words(line);
            if (w[0] == "base") {
                // A second base is refused too. Read later, a base would overwrite legend entries
                // the source has already given and replace its details.
                if (anythingSeen) return Fail(path, n, 1, "base must come before anything else");
                if (w.size() != 2) return Fail(path, n, 1, "base takes one file name");
                std::string basePath =
                    (std::filesystem::path(path).parent_path() / w[1]).lexically_normal().string();
                std::optional<std::string> baseText = read_(basePath);
                if (!baseText) return Fail(path, n, 6, "cannot read base source '" + w[1] + "'");
                if (!Gather(basePath, *baseText, g, depth + 1)) return false;
                // A base that brought rows has used up the one grid, so a map line after it is an
                // error; a base without rows leaves it open.
                gridSeen = !g->rows.empty();
            } else if (w[0] == "legend" && w.size() == 1) {
                state = State::Legend;
            } else if (w[0] == "map" && w.size() == 1) {
                if (gridSeen) return Fail(path, n, 1, "the map grid is given twice");
                state = State::Grid;
                gridSeen = true;
                gridStart = n;
            } else if (w[0] == "place") {
                int c = 0, r = 0;
                if (w.size() != 4 || w[1].size() != 1 || !Int(w[2], &c) || !Int(w[3], &r))
                    return Fail(path, n, 1, "place takes a character, a column and a row");
                g->places.push_back({w[1][0], c, r, n, path});
            } else if (w[0] == "details") {
                // A source's details replace its base's.
                g->details.clear();
                if (w.size() < 3 || w.size() % 2 == 0)
                    return Fail(path, n, 1, "details takes pairs of a family and a share of the ground");
                for (size_t i = 1; i + 1 < w.size(); i += 2) {
                    int family = -1;
                    for (int f = 0; f < chips::kDetailFamilies; ++f)
                        if (w[i] == chips::kDetailNames[f]) family = f;
                    if (family < 0)
                        return Fail(path, n, 1, "unknown detail '" + w[i] +
                                                    "' (tracks, craters, oil, cables, markings, drifts, debris)");
                    double share = 0;
                    if (!Share(w[i + 1], &share))
                        return Fail(path, n, 1, "a detail's share is a number from 0 to 1, not '" + w[i + 1] + "'");
                    // The order is kept and a family may appear twice: the ground tracer gives a
                    // cell to the first entry that claims it.
                    g->details.push_back({chips::Detail(family), share});
                }
            } else {
                return Fail(path, n, 1, "unknown line '" + w[0] + "' (base, legend, map, place, details)");
            }
            anythingSeen = true;
        }
        if (state == State::Legend) return Fail(path, 0, 0, "the legend is not closed with 'end'");
        if (state == State::Grid)
            return Fail(path, gridStart, 0, "the map grid is not closed with 'end'");
        return true;
    }

    // Fills in the cells and details of map, which arrives with its path, name and stage set. In
    // "return Fail(...), std::nullopt" the comma stores the error first and then gives the empty
    // result.
    std::optional<SourceMap> Resolve(const std::string& path, Gathered& g, SourceMap map) {
        if (g.rows.empty()) return Fail(path, 0, 0, "no map grid"), std::nullopt;
        size_t width = g.rows[0].text.size();
        if (g.rows.size() > size_t(kMaxHeight))
            return Fail(g.rows[kMaxHeight].file, g.rows[kMaxHeight].line, 1,
                        "the map is " + std::to_string(g.rows.size()) + " rows high; at most " +
                            std::to_string(kMaxHeight) + " fit"),
                   std::nullopt;
        for (const GridRow& row : g.rows) {
            // Tested before the comparison with the first row, so an overlong row is reported
            // against the limit even when the widths also differ.
            if (row.text.size() > size_t(kMaxWidth))
                return Fail(row.file, row.line, kMaxWidth + 1,
                            "the row is " + std::to_string(row.text.size()) +
                                " cells wide; at most " + std::to_string(kMaxWidth) + " fit"),
                       std::nullopt;
            // The column is where the two lengths part: a row of 8 cells against a first row of 10
            // gives column 9.
            if (row.text.size() != width)
                return Fail(row.file, row.line, int(std::min(row.text.size(), width)) + 1,
                            "the row is " + std::to_string(row.text.size()) +
                                " cells wide, the first row " + std::to_string(width)),
                       std::nullopt;
        }
        if (width == 0) return Fail(path, g.rows[0].line, 1, "the map grid is empty"), std::nullopt;
        map.cells.assign(g.rows.size(), std::vector<Meaning>(width));
        for (size_t r = 0; r < g.rows.size(); ++r) {
            for (size_t c = 0; c < width; ++c) {
                char ch = g.rows[r].text[c];
                auto it = g.legend.find(ch);
                if (it == g.legend.end())
                    return Fail(g.rows[r].file, g.rows[r].line, int(c) + 1,
                                std::string("unknown map character '") + ch + "' (not in the legend)"),
                           std::nullopt;
                map.cells[r][c] = it->second;
            }
        }
        // Placements run in the order read, a base's first, so the last one on a cell wins. It
        // replaces the cell's whole meaning, terrain included.
        for (const Placement& p : g.places) {
            auto it = g.legend.find(p.symbol);
            if (it == g.legend.end())
                return Fail(p.file, p.line, 7, std::string("unknown map character '") + p.symbol + "'"),
                       std::nullopt;
            if (p.column < 0 || p.row < 0 || p.column >= int(width) || p.row >= int(g.rows.size()))
                return Fail(p.file, p.line, 1, "place is outside the map"), std::nullopt;
            map.cells[p.row][p.column] = it->second;
        }
        // Must follow the placements, so that placed markers take their ground and placed terrain
        // counts as a neighbour.
        StandMarkersOnTheirSurroundings(map);
        map.details = g.details;
        return map;
    }

private:
    // The whole text must be a number; "nan" fails too, as its comparisons are false.
    static bool Share(const std::string& s, double* out) {
        char* end = nullptr;
        *out = std::strtod(s.c_str(), &end);
        return !s.empty() && end == s.c_str() + s.size() && *out >= 0 && *out <= 1;
    }

    // "4x", an empty text and a number too large for an int all fail; negative numbers pass and
    // are left to Resolve.
    static bool Int(const std::string& s, int* out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
        return ec == std::errc() && end == s.data() + s.size();
    }

    bool Fail(const std::string& file, int line, int column, const std::string& message) {
        *error_ = {file, line, column, message};
        return false;
    }

    const SourceReader& read_;
    MapError* error_;
};

}  // namespace

// Gives the map, or nullopt with *error filled. Only this source's file name must follow the stage
// pattern; a base may have any name.
std::optional<SourceMap> ParseMapSource(const std::string& path, const std::string& text,
                                        const SourceReader& read, MapError* error) {
    SourceMap map;
    if (!StageFromFileName(path, &map.stage, &map.hard)) {
        *error = {path, 0, 0, "a map source is named stageN.txt or stageNhard.txt"};
        return std::nullopt;
    }
    map.path = path;
    map.name = "stage" + std::to_string(map.stage) + (map.hard ? "hard" : "");
    Parser parser(read, error);
    Gathered g;
    if (!parser.Gather(path, text, &g, 0)) return std::nullopt;
    return parser.Resolve(path, g, std::move(map));
}

}  // namespace mapc
