// Renders SVG icons to the PNG sizes of the hicolor icon theme, for desktops and menus that
// look for bitmaps. Usage:
//   make_icons HICOLOR_FOLDER CONTEXT SVG_OR_FOLDER...
// For every SVG (a folder stands for the .svg files in it) writes
// HICOLOR_FOLDER/NxN/CONTEXT/NAME.png for each size, and the SVG itself to
// HICOLOR_FOLDER/scalable/CONTEXT/NAME.svg.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

#include "platform/qt_notes.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool render(const QString& svg, const QString& folder, const QString& context) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "make_icons: %s is not an SVG picture\n", qPrintable(svg));
        return false;
    }
    const QString name = QFileInfo(svg).completeBaseName();
    for (int size : kSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/%3").arg(folder).arg(size).arg(context);
        const QString png = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !image.save(png, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(png));
            return false;
        }
    }
    const QString dir = QStringLiteral("%1/scalable/%2").arg(folder, context);
    const QString copy = dir + QLatin1Char('/') + name + QStringLiteral(".svg");
    QFile::remove(copy);
    if (!QDir().mkpath(dir) || !QFile::copy(svg, copy)) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(copy));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The SVG texts need a font database; the offscreen platform gives one without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    hide_qt_session_notes();
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("Usage: make_icons HICOLOR_FOLDER CONTEXT SVG_OR_FOLDER...\n", stderr);
        return 2;
    }
    QStringList svgs;
    for (int i = 3; i < arguments.size(); ++i) {
        const QFileInfo source(arguments[i]);
        if (!source.isDir()) {
            svgs << source.filePath();
            continue;
        }
        for (const QFileInfo& file :
             QDir(source.filePath()).entryInfoList({QStringLiteral("*.svg")}, QDir::Files))
            svgs << file.filePath();
    }
    for (const QString& svg : svgs)
        if (!render(svg, arguments[1], arguments[2])) return 1;
    return 0;
}
