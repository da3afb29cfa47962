#pragma once
// Painting helpers for the enemy side: the enemy colour schemes, treads, tank hulls and
// turrets, wheeled hulls, barrels and concrete. Every piece is drawn about the origin and
// points right (+x); the light comes from the top-left like on the player's tank.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "pictures/sprite_paint.h"

namespace enemy {

// Enemy colours: desert sand, field grey and dark steel, set apart from the player's olive.
namespace col {
inline constexpr Rgb kSand = Rgb8(186, 164, 116);
inline constexpr Rgb kSandDark = Rgb8(138, 116, 78);
inline constexpr Rgb kGrey = Rgb8(122, 128, 130);
inline constexpr Rgb kBlueGrey = Rgb8(96, 110, 126);
inline constexpr Rgb kDarkSteel = Rgb8(64, 70, 78);
inline constexpr Rgb kBrown = Rgb8(120, 92, 64);
inline constexpr Rgb kRust = Rgb8(142, 74, 44);
inline constexpr Rgb kWinter = Rgb8(206, 208, 204);
inline constexpr Rgb kMarking = Rgb8(168, 36, 28);  // the enemy's red markings
inline constexpr Rgb kConcrete = Rgb8(150, 148, 140);
inline constexpr Rgb kRubber = Rgb8(36, 36, 34);
inline constexpr Rgb kGun = Rgb8(58, 62, 66);
inline constexpr Rgb kGlass = Rgb8(120, 170, 190);
}  // namespace col

// A closed polygon path.
void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);

// Camouflage blotches of colour c over what is already drawn in the area (nothing lands
// outside the drawing); `amount` 0..1 is how much of the surface they cover.
void Camo(cairo_t* cr, double x, double y, int w, int h, Rgb c, double amount, double scale,
          uint32_t seed);

// A tread seen from above between x0 and x1, centred on y, half width hw; its links are
// shifted forward by `shift` pixels (the animation), `pitch` pixels apart (0: by width).
void Track(cairo_t* cr, double x0, double x1, double y, double hw, double shift,
           double pitch = 0);

// A road wheel with its tyre seen from above, centred at (x, y).
void Wheel(cairo_t* cr, double x, double y, double length, double width);

// A gun barrel from x0 to x1 along y, radius r; `brake` adds a muzzle brake.
void Barrel(cairo_t* cr, double x0, double x1, double y, double r, Rgb base, bool brake);

// A tracked hull: tracks on both sides, the upper hull between them with a sloped front,
// engine deck and fittings. Centred on the origin.
struct HullLook {
    double length = 50;
    double width = 30;       // over the tracks
    double trackWidth = 8;   // 0: no tracks of its own (they hang on as parts)
    Rgb body = col::kSand;
    Rgb camo = col::kSandDark;
    double camoAmount = 0;
    int deck = 0;            // 0 grilles, 1 louvres, 2 stowage boxes
    double trackShift = 0;
    uint32_t seed = 1;
};
void TankHull(cairo_t* cr, const HullLook& h);

// A turret about the origin: body of half length rx and half width ry, a bustle behind,
// `barrels` guns side by side `gap` apart reaching to x = reach.
struct TurretLook {
    double rx = 10, ry = 9;
    int shape = 0;           // 0 cast (rounded hexagon), 1 round dome, 2 welded box
    double reach = 24;
    double barrelRadius = 1.6;
    int barrels = 1;
    double gap = 0;
    bool brake = false;
    Rgb body = col::kSand;
    Rgb camo = col::kSandDark;
    double camoAmount = 0;
    bool marking = true;     // a red band on the turret side
    uint32_t seed = 1;
};
void TankTurret(cairo_t* cr, const TurretLook& t);

// A wheeled hull: `axles` pairs of tyres showing at the sides, an angular body with a
// sloped nose and an engine grille at the back.
struct CarLook {
    double length = 50;
    double width = 26;       // body width; the tyres stick out 2 pixels more
    int axles = 2;
    Rgb body = col::kSand;
    Rgb camo = col::kSandDark;
    double camoAmount = 0;
    uint32_t seed = 1;
};
void CarHull(cairo_t* cr, const CarLook& c);

// A cast concrete shape: fills the current path with rough concrete lit from the
// top-left across the box (x0, y0)-(x1, y1), keeping nothing of the path.
void FillConcrete(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1,
                  uint32_t seed);

// A regular polygon path of n sides and radius r about (x, y), turned by `turn` radians.
void RegularPolygon(cairo_t* cr, double x, double y, double r, int n, double turn);

// Yellow and black warning stripes across the current path's area (x0..x1, y0..y1);
// the path is consumed.
void HazardStripes(cairo_t* cr, double x0, double y0, double x1, double y1, double pitch);

// A bolted armour plate: chamfered corners, lit from the top-left, a row of rivets
// `inset` inside its edge every `step` pixels (no rivets when step is 0).
void ArmourPlate(cairo_t* cr, double x, double y, double w, double h, double chamfer, Rgb base,
                 double step, double inset = 3);

// Leafy foliage painted pixel by pixel inside the ellipse (cx, cy, rx, ry): clusters of
// leaves lit from the top-left, darker toward the rim.
void Foliage(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb leaf, uint32_t seed);

// A lobbed grenade or bomb in a 96 x 96 cell: cells 0..3 the puff of its launch, 4..7 the
// finned shell as it rises, tops out and comes down, its shadow on the ground further off
// while it is high. `scale` sizes the whole; `body` and `band` colour the shell.
void DrawLobbedGrenade(cairo_t* cr, int cell, double scale, Rgb body, Rgb band, uint32_t seed);

}  // namespace enemy
