/*
 * Keeps a copied design on the system clipboard as a live object and encodes it only on request.
 * put_design_on_clipboard wraps the clip in a DesignMimeData, whose retrieveData makes and caches
 * the form asked for. design_on_clipboard recognises that object and lends its clip directly;
 * other data is decoded into the caller's holder. clipboard_has_design answers from a flag that
 * the clipboard's change signal resets. The functions need a running QGuiApplication.
 */
#include "document/design_clipboard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

#include "formats/clipboard_design.h"
#include "formats/format_file.h"
#include "formats/format_table.h"

namespace {

// The CSV text goes with copies up to this size (about 8 MB of text); a larger copy is
// pasted through the private form alone.
constexpr int kMaxTextEntries = 100000;

const QString kMime = QString::fromLatin1(kClipboardDesignMime);
const QString kText = QStringLiteral("text/plain");

// The clip as the CSV writer writes a file.
QByteArray csv_text(const Pattern& clip) {
    // The CSV writer takes a path, so the text makes a detour through a file. The folder is
    // removed with its content when dir is destroyed, after the file declared later has closed.
    // Any failure gives an empty array.
    QTemporaryDir dir;
    if (!dir.isValid()) return QByteArray();
    const QByteArray path = dir.filePath(QStringLiteral("clip.csv")).toLocal8Bit();
    ScopedPattern copy;  // the writer may set the variables it writes
    copy->reserve_stitches(clip.stitch_count);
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

// This program's copy on the clipboard: the clip itself, each form made when first asked for.
class DesignMimeData : public QMimeData {
public:
    explicit DesignMimeData(ScopedPattern clip) : clip_(std::move(clip)) {}
    const Pattern& clip() const { return *clip_; }

    // The size limit is applied here alone: 100000 entries still offer text, 100001 do not.
    // hasFormat asks this list, and retrieveData asks hasFormat.
    QStringList formats() const override {
        QStringList forms{kMime};
        if (clip_->stitch_count <= kMaxTextEntries) forms << kText;
        return forms;
    }
    bool hasFormat(const QString& mime) const override { return formats().contains(mime); }

protected:
    // Qt declares this const, hence the mutable caches. They cannot go stale, as the clip is not
    // changed after construction.
    QVariant retrieveData(const QString& mime, QMetaType type) const override {
        if (mime == kMime) {
            if (encoded_.isEmpty()) {
                // The encoder is given no length, so the buffer must have its full size before the
                // call.
                encoded_.resize(static_cast<qsizetype>(clipboard_design_size(*clip_)));
                encode_clipboard_design(*clip_, reinterpret_cast<unsigned char*>(encoded_.data()));
            }
            return encoded_;
        }
        if (mime != kText || !hasFormat(kText)) return QVariant();
        // An empty result is not remembered as a failure: the next request tries again.
        if (text_.isEmpty()) text_ = csv_text(*clip_);
        if (type.id() == QMetaType::QString) return QString::fromLocal8Bit(text_);
        return text_;
    }

private:
    ScopedPattern clip_;
    mutable QByteArray encoded_, text_;
};

struct ClipboardState {
    bool known = false;
    bool has_design = false;
};

ClipboardState& state() {
    static ClipboardState s;
    // Connects once, on the first call. The slot can use s without a capture because s is static.
    static const bool watching = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                         [] { s.known = false; });
        return true;
    }();
    (void)watching;
    return s;
}

}  // namespace

void put_design_on_clipboard(ScopedPattern clip) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the new object and, with it, of the clip.
    if (clip->stitch_count == 0)
        clipboard->clear();
    else
        clipboard->setMimeData(new DesignMimeData(std::move(clip)));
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

// The result belongs to the clipboard's object or to holder, so use it before the clipboard
// changes and while holder lives.
const Pattern* design_on_clipboard(ScopedPattern& holder) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // With an empty clipboard data is null, the cast gives null too, and the check below returns
    // nullptr.
    if (const auto* ours = dynamic_cast<const DesignMimeData*>(data)) return &ours->clip();
    holder->clear_pattern();
    if (!data || !data->hasFormat(kMime)) return nullptr;
    const QByteArray bytes = data->data(kMime);
    if (!decode_clipboard_design(*holder, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                 static_cast<size_t>(bytes.size())) ||
        holder->stitch_count == 0)
        return nullptr;
    return &*holder;
}
