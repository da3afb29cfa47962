#include "maps/map_ground.h"

#include "chip_layout.h"
#include "maps/neighbour_steps.h"

namespace mapc {

using namespace chips;

double CellHash(int c, int r, uint32_t salt) {
    uint32_t h = uint32_t(c) * 0x8DA6B343u ^ uint32_t(r) * 0xD8163841u ^ salt * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return (h & 0xFFFF) / 65536.0;
}

namespace {

enum class Ground { Plain, Road, Dirt, Water, Rough };

Ground OwnGround(Kind k) {
    switch (k) {
    case Kind::Road:
    case Kind::Overpass: return Ground::Road;
    case Kind::Dirt: return Ground::Dirt;
    case Kind::Water: return Ground::Water;
    case Kind::Rough:
    case Kind::Forest: return Ground::Rough;
    default: return Ground::Plain;
    }
}

// Whether a cell lying on ground `g` continues patch `p`. Earth and rough ground run on
// under a road's edge, so they meet the road without a strip of plain ground between.
bool Joins(Ground g, Ground p) {
    switch (p) {
    case Ground::Road: return g == Ground::Road;
    case Ground::Dirt: return g == Ground::Dirt || g == Ground::Road;
    case Ground::Water: return g == Ground::Water;
    case Ground::Rough: return g == Ground::Rough || g == Ground::Road;
    default: return false;
    }
}

struct CornerSides {
    int corner, ns, ew;  // the corner bit and its two side bits (north or south, east or west)
};
constexpr CornerSides kCornerSides[4] = {{kNE, kN, kE}, {kSE, kS, kE}, {kSW, kS, kW}, {kNW, kN, kW}};

// The corner of the neighbour beyond `side` that lies on our corner `corner`.
int MirroredCorner(int corner, int side) {
    bool northSouth = side == kN || side == kS;
    switch (corner) {
    case kNE: return northSouth ? kSE : kNW;
    case kSE: return northSouth ? kNE : kSW;
    case kSW: return northSouth ? kNW : kSE;
    default: return northSouth ? kSW : kNE;
    }
}

struct Fill {
    Ground patch = Ground::Plain;  // Plain: none
    int corners = 0;               // kNE..kNW
    bool onDirt = false;           // a road's fill drawn on earth
};

class GroundTracer {
public:
    explicit GroundTracer(const SourceMap& s) : s_(s), w_(s.Width()), h_(s.Height()) {
        size_t n = size_t(w_) * h_;
        under_.resize(n);
        for (int r = 0; r < h_; ++r)
            for (int c = 0; c < w_; ++c) under_[Index(c, r)] = UnderCell(c, r);
        fills_.resize(n);
        for (int r = 0; r < h_; ++r)
            for (int c = 0; c < w_; ++c) fills_[Index(c, r)] = FillOf(c, r);
    }

    int Chip(int c, int r) const {
        const Meaning& m = s_.cells[r][c];
        switch (under_[Index(c, r)]) {
        case Ground::Road: return PatchChip(RoadOnDirt(c, r) ? kGroundRoadOnDirt : kGroundRoad, c, r, Ground::Road);
        // A riverbed is bare earth with its own rim at the banks; the water itself is
        // drawn by the stage's river records lying over it.
        case Ground::Dirt: return PatchChip(kGroundDirt, c, r, Ground::Dirt);
        case Ground::Water: return PatchChip(kGroundDirt, c, r, Ground::Water);
        case Ground::Rough:
            if (m.shape != 1 && OwnGround(m.kind) == Ground::Rough) return RoughHalf(c, r, m.shape);
            return PatchChip(kGroundRough, c, r, Ground::Rough);
        case Ground::Plain: break;
        }
        const Fill& f = fills_[Index(c, r)];
        switch (f.patch) {
        case Ground::Road: return (f.onDirt ? kGroundRoadOnDirt : kGroundRoad) + FillOffset(f.corners);
        case Ground::Dirt:
        case Ground::Water: return kGroundDirt + FillOffset(f.corners);
        case Ground::Rough: return kGroundRough + FillOffset(f.corners);
        case Ground::Plain: break;
        }
        return DetailOrPlain(c, r);
    }

private:
    const SourceMap& s_;
    int w_, h_;
    std::vector<Ground> under_;
    std::vector<Fill> fills_;

    size_t Index(int c, int r) const { return size_t(r) * w_ + c; }
    bool InMap(int c, int r) const { return c >= 0 && r >= 0 && c < w_ && r < h_; }

    // Crates, sandbags and boulders standing in a patch (three of their four sides) lie
    // on it; every other cell on its own ground.
    Ground UnderCell(int c, int r) const {
        const Meaning& m = s_.cells[r][c];
        Ground own = OwnGround(m.kind);
        if (own != Ground::Plain || m.shape != 1) return own;
        if (m.kind != Kind::Crates && m.kind != Kind::Sandbags && m.kind != Kind::Rock) return own;
        for (Ground p : {Ground::Road, Ground::Dirt, Ground::Rough}) {
            int sides = 0;
            for (int i = 0; i < 4; ++i) {
                int nc = c + kNeighbourSteps[i].dx, nr = r + kNeighbourSteps[i].dy;
                if (InMap(nc, nr) && OwnGround(s_.cells[nr][nc].kind) == p) ++sides;
            }
            if (sides >= 3) return p;
        }
        return own;
    }

    // Which neighbours continue patch p; beyond the map edge the patch is taken to go on
    // unless `edgeContinues` is false.
    int Mask(int c, int r, Ground p, bool edgeContinues) const {
        int mask = 0;
        for (const NeighbourStep& st : kNeighbourSteps) {
            int nc = c + st.dx, nr = r + st.dy;
            if (!InMap(nc, nr)) {
                if (edgeContinues) mask |= st.bit;
                continue;
            }
            int shape = s_.cells[nr][nc].shape;
            if (Joins(under_[Index(nc, nr)], p) && (ShapeSides(shape) & st.sidesNeeded) == st.sidesNeeded)
                mask |= st.bit;
        }
        return mask;
    }

    // A road takes the earth under it when more of the ground beside it is earth.
    bool RoadOnDirt(int c, int r) const {
        int dirt = 0, other = 0;
        for (const NeighbourStep& st : kNeighbourSteps) {
            int nc = c + st.dx, nr = r + st.dy;
            if (!InMap(nc, nr)) continue;
            Ground g = under_[Index(nc, nr)];
            if (g == Ground::Dirt) ++dirt;
            else if (g != Ground::Road) ++other;
        }
        return dirt > 0 && dirt >= other;
    }

    // The corners a cell fills for patch p: both sides and the diagonal neighbour there
    // belong to it, and one of the three is the patch's own ground.
    int FillCorners(int c, int r, Ground p) const {
        int mask = Mask(c, r, p, false);
        int corners = 0;
        for (const CornerSides& k : kCornerSides) {
            int need = k.corner | k.ns | k.ew;
            if ((mask & need) != need) continue;
            bool own = false;
            for (const NeighbourStep& st : kNeighbourSteps)
                if ((need & st.bit) && under_[Index(c + st.dx, r + st.dy)] == p) own = true;
            if (own) corners |= k.corner;
        }
        return corners;
    }

    // Plain cells take the fills of the first patch that wants them; earth with earth
    // all round takes a road's.
    Fill FillOf(int c, int r) const {
        Ground g = under_[Index(c, r)];
        if (g == Ground::Dirt) {
            if (Mask(c, r, Ground::Dirt, true) != 255) return {};
            int corners = FillCorners(c, r, Ground::Road);
            return corners ? Fill{Ground::Road, corners, true} : Fill{};
        }
        if (g != Ground::Plain) return {};
        for (Ground p : {Ground::Road, Ground::Dirt, Ground::Water, Ground::Rough}) {
            int corners = FillCorners(c, r, p);
            if (corners) return {p, corners, false};
        }
        return {};
    }

    // A patch cell's chip: its sides, and the corners where the cell beyond the one side
    // that leaves the patch fills the corner for it.
    int PatchChip(int first, int c, int r, Ground p) const {
        int key = Mask(c, r, p, true) & (kN | kE | kS | kW);
        for (const CornerSides& k : kCornerSides) {
            int in = key & (k.ns | k.ew);
            if (in == 0 || in == (k.ns | k.ew)) continue;
            int outSide = in == k.ns ? k.ew : k.ns;
            int nc = c + (outSide == kE) - (outSide == kW), nr = r + (outSide == kS) - (outSide == kN);
            if (!InMap(nc, nr)) continue;
            const Fill& f = fills_[Index(nc, nr)];
            if (f.patch == p && (f.corners & MirroredCorner(k.corner, outSide))) key |= k.corner;
        }
        return first + PatchVariant(key);
    }

    // Rough ground as a diagonal half: its chip shows which straight sides continue it.
    int RoughHalf(int c, int r, int shape) const {
        int mask = Mask(c, r, Ground::Rough, true);
        return kGroundRoughHalves +
               HalfOffset(shape, mask & HalfVerticalSide(shape), mask & HalfHorizontalSide(shape));
    }

    // The map's ground details over plain ground: runs lie along stretches of twelve cells
    // of a column or a row, the other families are scattered; the first family listed
    // that claims a cell has it.
    int DetailOrPlain(int c, int r) const {
        constexpr int kStretch = 12;
        for (const DetailDensity& d : s_.details) {
            const uint32_t salt = 500 + 16 * uint32_t(d.detail);
            const int pick = int(CellHash(c, r, salt + 1) * 4);
            if (IsRunDetail(d.detail)) {
                if (CellHash(c, r / kStretch, salt + 2) < d.density / 2) return DetailChip(d.detail, pick);
                if (CellHash(c / kStretch, r, salt + 3) < d.density / 2) return DetailChip(d.detail, 4 + pick);
            } else if (CellHash(c, r, salt + 4) < d.density) {
                return DetailChip(d.detail, int(CellHash(c, r, salt + 5) * kDetailChips));
            }
        }
        return PlainGround(c, r);
    }

    static int PlainGround(int c, int r) {
        if (CellHash(c, r, 1) < 0.72) return kGroundPlain;
        int v = 2 + int(CellHash(c, r, 2) * (kGroundPlainCount - 2));
        return IsBarePlainVariant(v) ? v + 1 : v;
    }
};

}  // namespace

std::vector<int> GroundChips(const SourceMap& s) {
    GroundTracer tracer(s);
    std::vector<int> out;
    out.reserve(size_t(s.Width()) * s.Height());
    for (int r = 0; r < s.Height(); ++r)
        for (int c = 0; c < s.Width(); ++c) out.push_back(tracer.Chip(c, r));
    return out;
}

}  // namespace mapc
