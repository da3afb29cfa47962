#pragma once
// The look of each chip set: colours and surface styles of its ground and objects.
#include "chip_layout.h"
#include "pictures/chip_sheets_paint.h"

namespace chipsheets {

using chippaint::Rgb;

enum class GroundLook { Grass, Sand, Snow, Slabs, Plates, Tiles };
enum class RoadLook { DirtTrack, Asphalt, HazardLane, Walkway };
enum class RoughLook { Mud, Gravel, Slush, Rubble, Grating };
enum class WallLook { Stone, Adobe, Concrete, Brick, Steel };
enum class CrownLook { Leafy, Palm, Pine, Netting };
enum class RoofLook { Tiles, Flat, Corrugated, Armour };
enum class CrateLook { Wood, AmmoBox, Drum };

// The tables are initialised by position, so moving or inserting a field means changing every
// table in step.
struct ChipTheme {
    GroundLook groundLook;
    Rgb ground, groundAlt, groundDetail;
    RoadLook roadLook;
    Rgb road, roadEdge;
    RoughLook roughLook;
    Rgb rough, roughDark;
    Rgb dirt;
    WallLook wallLook;
    Rgb wall, wallDark;
    Rgb bag;
    CrateLook crateLook;
    Rgb crate;
    Rgb rock;
    CrownLook crownLook;
    Rgb crown, crownLight;
    RoofLook roofLook;
    Rgb roof, roofEdge;
    Rgb deck, rail;
};

const ChipTheme& ThemeFor(int chipSet);

// The set's plain ground at a pixel of a chip (it repeats every chip, so chips meet).
Rgb GroundPixel(const ChipTheme& t, int x, int y);

// A ground detail (chips::Detail, chip i of its eight) on bare plain ground.
void DrawGroundDetail(chippaint::Canvas& cv, const ChipTheme& t, chips::Detail d, int i);

}  // namespace chipsheets
