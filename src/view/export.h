// A design as a picture file, the format chosen by the name's extension: PNG (the design
// fitted into a picture of a given size, as thumbnails are), SVG (one path per colour block
// in its thread's colour, in millimetres, jumps and trims left out) or PDF (the design at
// real size on a page of its own size). File > Export and `threadmill-cli render` both
// make their files here.
#pragma once

#include <QByteArray>
#include <QString>

#include "view/render.h"

enum class PictureFormat { NONE, PNG, SVG, PDF };

// The format the last characters of `path` name (".png", ".svg", ".pdf", in any case).
PictureFormat picture_format_of(const QString& path);

struct ExportSettings {
    RenderOptions options;  // the style and the fabric (transparent: none)
    int size = 512;         // PNG: the longer side in pixels
    double budget_ms = -1;  // PNG and PDF: drawn coarser past this (none when negative)
};

// The bytes of the picture file. False with the reason when it cannot be made (a picture
// too large for memory, a design too large for a PDF page). `in_time` is false when the
// drawing ran out of its budget and finished coarser.
bool export_picture(const Pattern& pattern, PictureFormat format, const ExportSettings& settings,
                    QByteArray& bytes, QString& reason, bool& in_time);

// The SVG document alone.
QByteArray design_svg(const Pattern& pattern, const RenderOptions& options);
