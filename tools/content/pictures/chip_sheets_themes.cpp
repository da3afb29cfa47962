/*
 * Holds one constant table of colours and surface styles per chip set and hands out the matching
 * one by set number. The tables are filled by position, so their rows must follow the field order
 * of ChipTheme; two swapped colours still compile, because neighbouring fields share the type Rgb.
 * Hex turns each 0xRRGGBB value into channels from 0 to 1, so 0x5E becomes 94 / 255, about 0.37.
 * Hex is an ordinary function, so the tables may be filled only at program start, and ThemeFor
 * should not be called from the static initialisers of other source files.
 */
#include "pictures/chip_sheets_themes.h"

namespace chipsheets {

using chippaint::Hex;

namespace {

// Set 1: grassland, dirt tracks, farm walls and woods.
const ChipTheme kGrassland = {
    GroundLook::Grass, Hex(0x5E8A3A), Hex(0x4C7630), Hex(0x7FA44A),
    RoadLook::DirtTrack, Hex(0xB39466), Hex(0x8A6E48),
    RoughLook::Mud, Hex(0x6B5136), Hex(0x47331F),
    Hex(0x9A7B52),
    WallLook::Stone, Hex(0x9A968C), Hex(0x5E5A52),
    Hex(0xB8A574),
    CrateLook::Wood, Hex(0x9B7444),
    Hex(0x8D8A82),
    CrownLook::Leafy, Hex(0x2F6A2A), Hex(0x5E9C3C),
    RoofLook::Tiles, Hex(0xA0503A), Hex(0x6E3526),
    Hex(0x8E8A82), Hex(0xC4C0B4),
};

// Set 5: desert, packed tracks, adobe and palms.
const ChipTheme kDesert = {
    GroundLook::Sand, Hex(0xD9BD85), Hex(0xC9A86E), Hex(0xB08E5A),
    RoadLook::Asphalt, Hex(0x8A7F6C), Hex(0xC9B48A),
    RoughLook::Gravel, Hex(0xA68B62), Hex(0x7A6244),
    Hex(0xC29A64),
    WallLook::Adobe, Hex(0xC9A574), Hex(0x8A6A44),
    Hex(0xC8B27E),
    CrateLook::Wood, Hex(0xA27C4A),
    Hex(0xB08A5E),
    CrownLook::Palm, Hex(0x4E7A2C), Hex(0x8CAE4A),
    RoofLook::Flat, Hex(0xD2B48A), Hex(0x9C7E58),
    Hex(0x9C7A4E), Hex(0x5A4430),
};

// Set 9: snowfield around a base, cleared roads, concrete.
const ChipTheme kSnowBase = {
    GroundLook::Snow, Hex(0xE6ECF2), Hex(0xCBD6E2), Hex(0xA9B7C6),
    RoadLook::Asphalt, Hex(0x5C6169), Hex(0xE0E6EC),
    RoughLook::Slush, Hex(0x9AA5B0), Hex(0x6C7884),
    Hex(0xB7C2CC),
    WallLook::Concrete, Hex(0xA2A6A8), Hex(0x62686C),
    Hex(0xB5B29A),
    CrateLook::AmmoBox, Hex(0x5E6A44),
    Hex(0x7E8790),
    CrownLook::Pine, Hex(0x23493A), Hex(0xDDE7EE),
    RoofLook::Corrugated, Hex(0x7C8790), Hex(0x4C555C),
    Hex(0x6E747A), Hex(0x3A3F44),
};

// Set 13: city: pavement, asphalt streets, rubble, brick.
const ChipTheme kUrban = {
    GroundLook::Slabs, Hex(0xA3A19B), Hex(0x8F8D87), Hex(0x6D6B66),
    RoadLook::Asphalt, Hex(0x4A4B4E), Hex(0xC8C6BE),
    RoughLook::Rubble, Hex(0x8C8276), Hex(0x5C544B),
    Hex(0x8A8278),
    WallLook::Brick, Hex(0x9A5442), Hex(0x5E3024),
    Hex(0xA89A70),
    CrateLook::AmmoBox, Hex(0x5A6642),
    Hex(0x9A968E),
    CrownLook::Leafy, Hex(0x3A6E30), Hex(0x6FA448),
    RoofLook::Flat, Hex(0x7A7672), Hex(0x4E4A46),
    Hex(0x66645E), Hex(0x3A3936),
};

// Set 17: factory: steel floor plates, hazard lanes, bulkheads.
const ChipTheme kIndustrial = {
    GroundLook::Plates, Hex(0x7A7E80), Hex(0x6A6E70), Hex(0x505456),
    RoadLook::HazardLane, Hex(0x5A5E60), Hex(0xE0B020),
    RoughLook::Grating, Hex(0x3E4244), Hex(0x1E2022),
    Hex(0x8A8478),
    WallLook::Steel, Hex(0x5E6C74), Hex(0x323C42),
    Hex(0x8E8A6A),
    CrateLook::Drum, Hex(0x3E6A8A),
    Hex(0x6A6460),
    CrownLook::Netting, Hex(0x5A6238), Hex(0x7C8450),
    RoofLook::Corrugated, Hex(0x8A8E86), Hex(0x50544E),
    Hex(0x6C6A64), Hex(0xD0A020),
};

// Set 21: fortress interior: stone tiles, painted walkways, armour.
const ChipTheme kFortress = {
    GroundLook::Tiles, Hex(0x5E5A58), Hex(0x524E4C), Hex(0x3C3836),
    RoadLook::Walkway, Hex(0x6E3A34), Hex(0xB08C4A),
    RoughLook::Rubble, Hex(0x4E4844), Hex(0x2E2A28),
    Hex(0x6A625A),
    WallLook::Steel, Hex(0x4A4E5A), Hex(0x262A34),
    Hex(0x7E7660),
    CrateLook::AmmoBox, Hex(0x4E5A3A),
    Hex(0x5A5652),
    CrownLook::Netting, Hex(0x4A4A38), Hex(0x6A6848),
    RoofLook::Armour, Hex(0x5C606A), Hex(0x30343C),
    Hex(0x585450), Hex(0x8C6E3A),
};

}  // namespace

// The reference points at a constant with static storage, so callers may keep it for the whole run
// and must not free it. A new chip set needs both a table above and a case here; without the case
// it silently gets the grassland look.
const ChipTheme& ThemeFor(int chipSet) {
    switch (chipSet) {
    case 5: return kDesert;
    case 9: return kSnowBase;
    case 13: return kUrban;
    case 17: return kIndustrial;
    case 21: return kFortress;
    // Set 1 has no case of its own and arrives here, together with any number not listed, so an
    // unknown set is painted as grassland instead of failing.
    default: return kGrassland;
    }
}

}  // namespace chipsheets
