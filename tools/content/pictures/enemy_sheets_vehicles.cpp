// Soldiers and the lighter enemy vehicles: the six infantry carriers (guns fixed in the
// hull), the four armoured cars with their guns, and the fast scout car on two fans.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

// The colours of a soldier. The figure is small, so they are set for contrast: a pale
// helmet that stands out from dark ground, a blue-grey uniform apart from the warm roads,
// earth and grass, dark boots, pack and rifle, and (in the sheet) a dark rim that parts it
// from light ground.
struct SoldierLook {
    Rgb uniform, helmet, pack;
};

// A soldier seen from above, walking right; `frame` 0..5 is one stride.
void DrawSoldier(cairo_t* cr, int frame, const SoldierLook& look) {
    double phase = (frame + 0.5) * 2 * M_PI / 6, step = std::sin(phase) * 3.2;
    cairo_translate(cr, 12, 12);
    // Legs and boots, swinging in turn.
    for (double s : {-1.0, 1.0}) {
        double reach = s * step;
        cairo_move_to(cr, 0, s * 2.3);
        cairo_line_to(cr, reach, s * 2.6);
        cairo_set_line_width(cr, 2.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetRgb(cr, Darken(look.uniform, 0.45));
        cairo_stroke(cr);
        cairo_arc(cr, reach + 0.6, s * 2.6, 1.4, 0, 2 * M_PI);
        SetRgb(cr, {0.12, 0.1, 0.08});
        cairo_fill(cr);
    }
    // Pack on the back, body and shoulders.
    RoundedRect(cr, -5.5, -3, 3.5, 6, 1.2);
    FillLit(cr, look.pack, -5.5, -3, -2, 3, 0.6);
    cairo_save(cr);
    cairo_scale(cr, 0.6, 1);
    cairo_arc(cr, 0, 0, 5.6, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, look.uniform, -3.4, -5.6, 3.4, 5.6, 0.8);
    // Arms holding the rifle forward; the rifle sways a little with the stride.
    double sway = std::sin(phase) * 0.6;
    cairo_move_to(cr, 0.5, -4.2);
    cairo_line_to(cr, 4.5, -1 + sway);
    cairo_move_to(cr, 0.5, 4.2);
    cairo_line_to(cr, 3.5, 1 + sway);
    cairo_set_line_width(cr, 1.8);
    SetRgb(cr, Darken(look.uniform, 0.15));
    cairo_stroke(cr);
    cairo_move_to(cr, 1.5, sway);
    cairo_line_to(cr, 10.5, sway);
    cairo_set_line_width(cr, 1.3);
    SetRgb(cr, {0.1, 0.09, 0.08});
    cairo_stroke(cr);
    // Helmet with a red band.
    cairo_arc(cr, 0.3, 0, 3.4, 0, 2 * M_PI);
    FillLit(cr, look.helmet, -3.1, -3.4, 3.7, 3.4, 0.7);
    cairo_arc(cr, 0.3, 0, 3.4, 2.4, 3.9);
    SetRgb(cr, col::kMarking, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// Infantry carriers keep their gun in the hull: a raised fighting compartment with a
// gun mount in front and the unit's red number plate at the back.
struct CarrierRow {
    double centre, length, width, track;
    double boxFront, boxBack, boxWidth;  // the superstructure
    double muzzle, gunRadius;
    int guns;
    Rgb body, camo;
    double camoAmount;
};

const CarrierRow kCarriers[6] = {
    {0, 50, 26, 6, 10, -20, 18, 24, 1.5, 1, col::kSand, col::kBrown, 0.35},
    {2, 52, 34, 8, 12, -20, 24, 27, 1.8, 1, col::kGrey, col::kDarkSteel, 0.3},
    {1, 52, 34, 8, 10, -20, 24, 38, 2.2, 1, Mix(col::kGrey, col::kBrown, 0.35), col::kSandDark, 0.35},
    {-10, 76, 40, 10, 16, -30, 30, 49, 3.4, 1, col::kDarkSteel, col::kBrown, 0.3},
    {1, 76, 40, 10, 22, -28, 30, 47, 1.3, 4, col::kSandDark, col::kSand, 0.4},
};

void DrawCarrier(cairo_t* cr, int v) {
    const CarrierRow& c = kCarriers[v];
    cairo_save(cr);
    cairo_translate(cr, c.centre, 0);
    HullLook h;
    h.length = c.length;
    h.width = c.width;
    h.trackWidth = c.track;
    h.body = c.body;
    h.camo = c.camo;
    h.camoAmount = c.camoAmount;
    h.deck = v % 3;
    h.seed = 500u + v;
    TankHull(cr, h);
    cairo_restore(cr);
    // Guns first, then the superstructure over their breeches.
    for (int i = 0; i < c.guns; ++i) {
        double y = (i - (c.guns - 1) / 2.0) * 3.4;
        Barrel(cr, c.boxFront - 4, c.muzzle, y, c.gunRadius, col::kGun, v == 3);
    }
    double x0 = c.boxBack + c.centre * 0.3, x1 = c.boxFront, hw = c.boxWidth / 2;
    cairo_push_group(cr);
    Poly(cr, {{x0, -hw}, {x1 - 5, -hw}, {x1, -hw + 4}, {x1, hw - 4}, {x1 - 5, hw}, {x0, hw}});
    FillLit(cr, Lighten(c.body, 0.06), x0, -hw, x1, hw, 1.0);
    // Roof hatches and vision blocks.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, x0 + 3, s * hw * 0.5 - hw * 0.3, (x1 - x0) * 0.4, hw * 0.6);
        FillLit(cr, Darken(c.body, 0.12), x0, -hw, x1, hw, 0.7);
        cairo_rectangle(cr, x1 - 4, s * (hw - 3) - 0.8, 2, 1.6);
        SetRgb(cr, col::kGlass);
        cairo_fill(cr);
    }
    // Number plate.
    cairo_rectangle(cr, x0 + 1, -2.5, 2.5, 5);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    Camo(cr, x0 - 1, -hw - 1, int(x1 - x0 + 2), int(2 * hw + 2), c.camo, c.camoAmount, 6, 510u + v);
    Weather(cr, x0 - 1, -hw - 1, int(x1 - x0 + 2), int(2 * hw + 2), 0.25, 520u + v);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The smallest carrier: a motorcycle with a machine gun on its sidecar.
void DrawSidecar(cairo_t* cr) {
    Wheel(cr, 10, -2, 5, 2.2);
    Wheel(cr, -9, -2, 5, 2.2);
    Wheel(cr, 1, 6, 4.5, 2);
    // Sidecar tub.
    RoundedRect(cr, -5, 2.5, 12, 7, 3);
    FillLit(cr, col::kSandDark, -5, 2.5, 7, 9.5, 0.7);
    Barrel(cr, 4, 11, 5.5, 0.8, col::kGun, false);
    // Frame and tank of the motorcycle.
    RoundedRect(cr, -9, -3.8, 19, 3.6, 1.5);
    FillLit(cr, col::kSand, -9, -3.8, 10, -0.2, 0.7);
    // Handlebars, rider and gunner.
    cairo_move_to(cr, 7, -5.5);
    cairo_line_to(cr, 7, 1.5);
    cairo_set_line_width(cr, 1.0);
    SetRgb(cr, {0.1, 0.1, 0.1});
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{-1.0, -2.0}, {-1.0, 6.0}}) {
        cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
        FillLit(cr, Mix(col::kGrey, col::kSandDark, 0.4), x - 2.4, y - 2.4, x + 2.4, y + 2.4, 0.6);
    }
}

// Armoured cars: wheels, sloped armour, and a gun (a part) on the roof.
void DrawArmouredCar(cairo_t* cr, int v) {
    if (v == 3) {
        // The twin-gun carrier: a broad rounded body with its guns slung under the sides.
        for (double s : {-1.0, 1.0}) {
            Wheel(cr, -8, s * 19, 9, 5);
            Wheel(cr, 18, s * 19, 9, 5);
        }
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_translate(cr, 6, 0);
        cairo_scale(cr, 26, 20);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillLit(cr, col::kBlueGrey, -20, -20, 32, 20, 1.2);
        // Armoured prow with two sensor domes.
        Poly(cr, {{20, -12}, {34, -8}, {34, 8}, {20, 12}});
        FillLit(cr, Lighten(col::kBlueGrey, 0.15), 20, -12, 34, 12, 0.9);
        for (double s : {-1.0, 1.0}) {
            cairo_arc(cr, 27, s * 6, 2.6, 0, 2 * M_PI);
            FillLit(cr, col::kGlass, 24.4, s * 6 - 2.6, 29.6, s * 6 + 2.6, 0.6);
        }
        cairo_arc(cr, 2, 0, 8, 0, 2 * M_PI);
        FillLit(cr, Darken(col::kBlueGrey, 0.15), -6, -8, 10, 8, 0.9);
        Rivet(cr, 2, 0, 3, col::kDarkSteel);
        cairo_rectangle(cr, -14, -3, 3, 6);
        SetRgb(cr, col::kMarking);
        cairo_fill(cr);
        Camo(cr, -22, -22, 58, 44, col::kDarkSteel, 0.3, 7, 603);
        Weather(cr, -22, -22, 58, 44, 0.28, 604);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        return;
    }
    static const CarLook cars[3] = {
        {62, 26, 3, col::kSand, col::kBrown, 0.35, 600},
        {54, 24, 4, col::kGrey, col::kDarkSteel, 0.3, 601},
        {90, 40, 4, col::kDarkSteel, col::kBrown, 0.3, 602},
    };
    CarHull(cr, cars[v]);
    const CarLook& c = cars[v];
    // A turret ring where the gun part sits, and stowage.
    double ring = v == 0 ? 12 : v == 1 ? 0 : -10;
    cairo_arc(cr, ring, 0, c.width * 0.3, 0, 2 * M_PI);
    SetRgb(cr, Darken(c.body, 0.5));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_rectangle(cr, -c.length / 2 + c.length * 0.22, -2, 3, 4);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
}

// The guns of the armoured cars; variant 2's long cannon has a file of its own.
void DrawCarGun(cairo_t* cr, int v) {
    TurretLook t;
    switch (v) {
    case 0:
        t = {7, 7, 1, 17, 1.4, 1, 0, false, col::kSand, col::kBrown, 0.3, false, 610};
        break;
    case 1:
        t = {7, 6.5, 2, 19, 1.1, 2, 3.2, false, col::kGrey, col::kDarkSteel, 0.3, false, 611};
        break;
    case 2:
        t = {14, 13, 0, 69, 2.8, 1, 0, true, col::kDarkSteel, col::kBrown, 0.3, true, 612};
        break;
    default:  // a side sponson gun, pivot at its ball mount
        t = {6, 5.5, 1, 20, 1.5, 1, 0, false, col::kBlueGrey, col::kDarkSteel, 0.3, false, 613};
        break;
    }
    TankTurret(cr, t);
}

// The scout car rides on two fans under open ducts at (4, -12) and (4, 12): the ducts are
// left see-through so the fans, drawn under the body, show spinning.
void DrawScoutCar(cairo_t* cr) {
    Rgb body = Mix(col::kSand, col::kRust, 0.2);
    cairo_push_group(cr);
    Poly(cr, {{-14, -5}, {-6, -20}, {14, -20}, {20, -9}, {20, 9}, {14, 20}, {-6, 20}, {-14, 5}});
    FillLit(cr, body, -14, -20, 20, 20, 1.1);
    // Cockpit and guns.
    for (double s : {-1.0, 1.0}) Barrel(cr, 12, 19, s * 5, 1.0, col::kGun, false);
    RoundedRect(cr, -4, -4.5, 14, 9, 4);
    FillLit(cr, col::kGlass, -4, -4.5, 10, 4.5, 0.8);
    cairo_rectangle(cr, -12, -2, 3, 4);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    Camo(cr, -16, -22, 40, 44, col::kBrown, 0.25, 6, 620);
    Weather(cr, -16, -22, 40, 44, 0.25, 621);
    // The ducts: a rim, then the hole punched out.
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, 4, s * 12, 8.5, 0, 2 * M_PI);
        FillLit(cr, Darken(body, 0.25), -4.5, s * 12 - 8.5, 12.5, s * 12 + 8.5, 0.8);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, 4, s * 12, 6.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // A guard bar across the hole.
        cairo_move_to(cr, -2.5, s * 12);
        cairo_line_to(cr, 10.5, s * 12);
        cairo_set_line_width(cr, 1.0);
        SetRgb(cr, col::kDarkSteel);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace

void AddEnemyVehicleSheets(SheetList& out) {
    out.push_back({"enemy/teki00.bmp", 6, 3, 2, 24, 24, [](cairo_t* cr, int cell) {
                       // A pale helmet on a blue-grey uniform in a dark rim, drawn a little
                       // larger than its hit circles.
                       const SoldierLook look{Rgb8(112, 134, 168), Rgb8(206, 212, 220),
                                              Rgb8(70, 62, 50)};
                       WithOutline(cr, {1.0}, [&] {
                           cairo_translate(cr, 12, 12);
                           cairo_scale(cr, 1.25, 1.25);
                           cairo_translate(cr, -12, -12);
                           DrawSoldier(cr, cell, look);
                       });
                   }});
    out.push_back({"enemy/real/real_b.bmp", 6, 3, 2, 96, 96, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 48, 48);
                       if (cell == 5) WithOutline(cr, {}, [&] { DrawSidecar(cr); });
                       else DrawCarrier(cr, cell);
                   }});
    out.push_back({"enemy/real/real_c.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 48, 48);
                       DrawArmouredCar(cr, cell);
                   }});
    out.push_back({"enemy/real/realparts_c.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 48, 48);
                       DrawCarGun(cr, cell);
                   }});
    out.push_back({"enemy/real/realparts_c_3.bmp", 1, 1, 1, 160, 160, [](cairo_t* cr, int) {
                       cairo_translate(cr, 80, 80);
                       DrawCarGun(cr, 2);
                   }});
    out.push_back({"enemy/teki12.bmp", 1, 1, 1, 48, 48, [](cairo_t* cr, int) {
                       cairo_translate(cr, 24, 24);
                       DrawScoutCar(cr);
                   }});
}
