// A CSV design drawn as `threadmill-cli render` draws its thumbnail, and as a view draws it
// with its design image and overlays at the fitted and the largest zoom: no crash and no
// undefined behaviour in the geometry and the drawing, whatever the coordinates.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "formats/csv.h"
#include "pattern/pattern.h"
#include "view/render.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_csv_bytes(*p, data, size, "fuzz.csv");
    render_thumbnail(*p, 48);

    // Every other entry selected, so the overlays have something to draw.
    for (int i = 0; i < p->stitch_count; i += 2) p->stitchlist[i].selected = 1;
    QImage window(64, 48, QImage::Format_RGB32);
    for (bool largest : {false, true}) {
        ViewGeometry geometry;
        geometry.client_rect = {0, 0, 64, 48};
        const BoundingBox box = p->pattern_extents();
        geometry.zoom =
            largest ? geometry.limit_zoom(ViewGeometry::MAX_ZOOM, box) : geometry.fit_zoom(box);
        geometry.update_content_size(*p);
        geometry.scroll = {geometry.content_width / 2, geometry.content_height / 2};
        PatternRenderer renderer(geometry, *p);
        // The design image at the fitted zoom; at the largest zoom it would be too large to
        // make, and every stitch is drawn directly.
        renderer.background_drawing = !largest;
        renderer.options.editing_marks = renderer.options.show_jumps = true;
        renderer.options.trim_marks = true;
        renderer.options.style = largest ? ThreadStyle::FLAT : ThreadStyle::REALISTIC;
        renderer.options.pick_mode = largest ? POINTS_MODE : LINES_MODE;
        QPainter painter(&window);
        renderer.paint(painter, window.rect());
    }
    return 0;
}
