#include "document/design_clipboard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <vector>

#include "formats/clipboard_design.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"

namespace {

// The CSV text goes with copies up to this size (about 8 MB of text); a larger copy is
// pasted through the private form alone.
constexpr int kMaxTextEntries = 100000;

const QString kMime = QString::fromLatin1(kClipboardDesignMime);

// The clip as the CSV writer writes a file.
QByteArray csv_text(const Pattern& clip) {
    QTemporaryDir dir;
    if (!dir.isValid()) return QByteArray();
    const QByteArray path = dir.filePath(QStringLiteral("clip.csv")).toLocal8Bit();
    ScopedPattern copy;  // the writer may set the variables it writes
    for (int i = 0; i < clip.stitch_count; ++i) {
        const StitchEntry& e = clip.stitchlist[i];
        copy->add_stitch_abs(e.x, e.y, e.type, 0);
    }
    for (int i = 0; i < clip.color_count; ++i)
        copy->add_color(clip.colors[i].rgb, clip.colors[i].description,
                        clip.colors[i].catalog_number);
    if (!write_format_file(*copy, path.constData(), file_format("csv"))) return QByteArray();
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ClipboardState {
    bool known = false;
    bool has_design = false;
};

ClipboardState& state() {
    static ClipboardState s;
    static const bool watching = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                         [] { s.known = false; });
        return true;
    }();
    (void)watching;
    return s;
}

}  // namespace

void put_design_on_clipboard(const Pattern& clip) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clip.stitch_count == 0) {
        clipboard->clear();
        return;
    }
    std::vector<unsigned char> bytes;
    encode_clipboard_design(clip, bytes);
    auto* data = new QMimeData;
    data->setData(kMime, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size())));
    if (clip.stitch_count <= kMaxTextEntries) data->setText(QString::fromLocal8Bit(csv_text(clip)));
    clipboard->setMimeData(data);
}

bool clipboard_has_design() {
    ClipboardState& s = state();
    if (!s.known) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        s.has_design = data && data->hasFormat(kMime);
        s.known = true;
    }
    return s.has_design;
}

bool design_from_clipboard(Pattern& clip) {
    clip.clear_pattern();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kMime)) return false;
    const QByteArray bytes = data->data(kMime);
    return decode_clipboard_design(clip, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                   static_cast<size_t>(bytes.size())) &&
           clip.stitch_count > 0;
}
