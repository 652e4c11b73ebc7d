// The font chooser with effects: face, style, size, strike-out, underline and a colour
// list, behind one function that tests replace.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/log_font.h"

class QWidget;

struct FontDialogRequest {
    QWidget* parent = nullptr;
    LogFont font;                // the font the chooser opens on
    int32_t color = 0;           // the colour it opens with (COLORREF layout: red in bits 0-7)
    int pixels_per_inch_y = 96;  // to convert the chosen point size to a pixel height
};

struct FontDialogResult {
    bool accepted = false;
    LogFont font;   // the chosen font; the request's font on Cancel
    int32_t color;  // the chosen colour; the request's colour on Cancel
};

// Shows the chooser modally, outline (scalable) fonts only, or asks the installed handler.
FontDialogResult show_font_dialog(const FontDialogRequest& request);

using FontDialogHandler = std::function<FontDialogResult(const FontDialogRequest&)>;
// Replaces the real chooser; an empty handler restores it. Returns the previous handler.
FontDialogHandler set_font_dialog_handler(FontDialogHandler handler);
