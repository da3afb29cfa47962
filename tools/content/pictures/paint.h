#pragma once
// Shared drawing helpers for the picture generator: one palette, the crew's looks and
// a few cairo shortcuts. The light always comes from the top-left.
#include <cairo.h>

#include <string>

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Colour from 0..255 components.
constexpr Rgb Rgb8(int r, int g, int b) { return Rgb{r / 255.0, g / 255.0, b / 255.0}; }

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb Lighten(Rgb c, double t);     // toward white
Rgb Darken(Rgb c, double t);      // toward black
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// The house palette: muted military tones with a few bright signal colours.
namespace pal {
inline constexpr Rgb kInk = Rgb8(18, 20, 22);          // outlines
inline constexpr Rgb kWhite = Rgb8(250, 250, 246);
inline constexpr Rgb kOlive = Rgb8(92, 104, 62);
inline constexpr Rgb kOliveDark = Rgb8(52, 60, 36);
inline constexpr Rgb kKhaki = Rgb8(176, 160, 112);
inline constexpr Rgb kSand = Rgb8(214, 196, 150);
inline constexpr Rgb kSteel = Rgb8(96, 108, 118);
inline constexpr Rgb kSteelDark = Rgb8(44, 50, 58);
inline constexpr Rgb kSteelLight = Rgb8(168, 180, 188);
inline constexpr Rgb kGunmetal = Rgb8(30, 34, 40);
inline constexpr Rgb kPanel = Rgb8(38, 46, 44);       // HUD panel body
inline constexpr Rgb kPanelEdge = Rgb8(120, 136, 118);
inline constexpr Rgb kAmber = Rgb8(255, 190, 40);     // highlights, selected text
inline constexpr Rgb kSignalRed = Rgb8(220, 40, 32);
inline constexpr Rgb kSignalGreen = Rgb8(70, 210, 90);
inline constexpr Rgb kSignalCyan = Rgb8(70, 200, 230);
inline constexpr Rgb kPaper = Rgb8(246, 242, 230);    // message windows (black text)
}  // namespace pal

// How each character looks. Characters 0..4 are the crew (0 the lead); 5 is the officer
// who appears in conversations. `colour` is the character's own colour: uniform trim,
// name plates and the turret of their cannon.
struct CrewLook {
    const char* name;
    Rgb colour;   // signature colour
    Rgb hair;
    Rgb skin;
    Rgb eyes;
    Rgb uniform;  // jacket
};

inline constexpr int kLookCount = 6;
extern const CrewLook kCrewLooks[kLookCount];

// Paths (nothing is filled or stroked).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A rectangle with its corners cut at 45 degrees (the panel style).
void ChamferRect(cairo_t* cr, double x, double y, double w, double h, double c);

// Fills the current path with a top-to-bottom gradient and keeps the path.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);

// A raised plate: gradient body, light top-left edge, dark bottom-right edge, thin ink
// outline. `chamfer` 0 gives rounded corners of radius 3.
void BevelPanel(cairo_t* cr, double x, double y, double w, double h, double chamfer, Rgb base);
// A sunken well (the opposite lighting), for gauges and readouts.
void SunkenWell(cairo_t* cr, double x, double y, double w, double h, Rgb base);

// A soft shadow of a rounded rectangle, offset down-right, fading over `spread` pixels.
void SoftShadowRect(cairo_t* cr, double x, double y, double w, double h, double r,
                    double spread, double alpha);
// A soft round shadow (ellipse), for things standing on the ground.
void SoftShadowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Text with the DejaVu faces through cairo's toy API.
void SelectFont(cairo_t* cr, double size, bool bold);
double TextWidth(cairo_t* cr, const std::string& text);
// Draws text with its baseline at y, starting at x (or centred on x when `centred`),
// with an outline of `outlineWidth` pixels (0 for none).
void OutlineText(cairo_t* cr, const std::string& text, double x, double y, Rgb fill,
                 Rgb outline, double outlineWidth, bool centred = false);
