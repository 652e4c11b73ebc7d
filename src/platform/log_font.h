// A font description in the fields the lettering code keeps (the LOGFONT layout), and
// its mapping to QFont. Heights are in device pixels: negative is the character (em)
// height, positive the cell height (ascent + descent), 0 a default size.
#pragma once

#include <QFont>
#include <cstdint>
#include <string>

constexpr uint8_t OUT_TT_ONLY_PRECIS = 7;  // outline (TrueType) fonts only
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct LogFont {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strike_out = 0;
    uint8_t char_set = 0;
    uint8_t out_precision = 0;
    uint8_t clip_precision = 0;
    uint8_t quality = 0;
    uint8_t pitch_and_family = 0;
    std::string face_name;  // UTF-8
};

// a * b / c rounded to the nearest integer (halves away from zero); -1 when c is 0.
int mul_div(int a, int b, int c);

// The QFont that draws `font`: face, pixel size, weight, italic, underline and strike-out.
// Always an outline font, since the lettering needs glyph outlines. Width, escapement
// and orientation are not mapped (nothing in the program sets them).
QFont font_from_log_font(const LogFont& font);
// The LogFont of a font chosen in a font dialog, its height measured at `pixels_per_inch_y`.
LogFont log_font_from_font(const QFont& font, int pixels_per_inch_y);
