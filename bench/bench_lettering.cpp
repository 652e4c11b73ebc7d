// One preview conversion of a 40-character line (what the Lettering dialog does after
// every keystroke), its parts, and a floor: the glyph outlines themselves plus filling a
// fresh design with as many entries as the conversion makes. Then the fill and satin styles
// of the same line 20 mm tall, and the preview repaint in each style.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "lettering/letter_dialog.h"
#include "lettering/styles/styled_lettering.h"
#include "lettering/text_outline.h"

namespace {

const QString kLine = QStringLiteral("The quick brown fox jumps over a lazy do");  // 40 characters

QFont default_font() { return font_from_log_font(default_lettering_font(96)); }

LetteringSettings preview_settings() {
    LetteringSettings s;  // 1 mm stitches, 2 passes, details preserved, scale 1.0
    return s;
}

void BM_PreviewConversion(benchmark::State& state) {
    const QFont font = default_font();
    const LetteringSettings settings = preview_settings();
    int entries = 0;
    for (auto _ : state) {
        TextPath path = GetTextPath(font, kLine, 0, 0);
        benchmark::DoNotOptimize(GetPathExtents(path));
        ScaleTextPath(path, settings.scale_x, settings.scale_y);
        LetteringPattern p = BuildLetteringPattern(path, settings);
        entries = p->stitch_count;
        FreeTextPath(path);
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_PreviewConversion)->Unit(benchmark::kMillisecond);

void BM_TextPathOnly(benchmark::State& state) {
    const QFont font = default_font();
    int points = 0;
    for (auto _ : state) {
        TextPath path = GetTextPath(font, kLine, 0, 0);
        points = path.count;
        benchmark::DoNotOptimize(path.points.data());
    }
    state.counters["points"] = points;
}
BENCHMARK(BM_TextPathOnly)->Unit(benchmark::kMillisecond);

void BM_WalkOnly(benchmark::State& state) {
    TextPath path = GetTextPath(default_font(), kLine, 0, 0);
    const LetteringSettings settings = preview_settings();
    for (auto _ : state) {
        LetteringPattern p = BuildLetteringPattern(path, settings);
        benchmark::DoNotOptimize(p->stitchlist);
    }
}
BENCHMARK(BM_WalkOnly)->Unit(benchmark::kMillisecond);

// The unavoidable work: the font system's outlines, and the entries written once.
void BM_Floor(benchmark::State& state) {
    const QFont font = default_font();
    TextPath path = GetTextPath(font, kLine, 0, 0);
    const LetteringPattern reference = BuildLetteringPattern(path, preview_settings());
    std::vector<StitchEntry> entries(reference->stitchlist,
                                     reference->stitchlist + reference->stitch_count);
    for (auto _ : state) {
        QPainterPath outline;
        outline.addText(QPointF(0, 50), font, kLine);
        const QList<QPolygonF> figures = outline.toSubpathPolygons();
        benchmark::DoNotOptimize(figures.data());
        ScopedPattern p;
        for (const StitchEntry& e : entries) p->add_stitch_abs(e.x, e.y, e.type, 1);
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

// Fill or satin lettering of the 40 characters, the text's outline 20 mm tall: the finer
// outline from the font system, then the letters. Argument: the style.
void BM_StyledLettering(benchmark::State& state) {
    const QFont font = default_font();
    LetteringSettings settings;
    settings.style = static_cast<int>(state.range(0));
    const PathRect e = GetPathExtents(GetTextPath(font, kLine, 0, 0));
    settings.scale_x = settings.scale_y = 20.0 / (e.bottom - e.top);
    int entries = 0;
    for (auto _ : state) {
        const TextPath path =
            GetTextPath(font, kLine, 0, 0, outline_units_per_pixel(settings.style));
        const LetteringPattern p = build_lettering(path, settings);
        entries = p->stitch_count;
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_StyledLettering)
    ->Arg(STYLE_FILL)
    ->Arg(STYLE_SATIN)
    ->ArgName("style")
    ->Unit(benchmark::kMillisecond);

// The whole preview repaint of one keystroke: fields read, converted, drawn, written back.
// Arguments: the stitch length in micrometres, the running threads and the style; 1 um and
// 20 threads would make about 35 million stitches, which the preview describes instead of
// making. The fill and satin repaints are of the line 20 mm tall.
void BM_PreviewRepaint(benchmark::State& state) {
    CLetterDialog dialog;
    dialog.m_logFont = default_lettering_font(96);
    static_cast<QLineEdit*>(dialog.control(IDC_TEXT))->setText(kLine);
    static_cast<QLineEdit*>(dialog.control(IDC_STITCH_LENGTH))
        ->setText(QString::number(state.range(0) / 1000.0));
    static_cast<QLineEdit*>(dialog.control(IDC_THREAD_COUNT))
        ->setText(QString::number(state.range(1)));
    const QRect rect = dialog.control(IDC_PREVIEW)->rect();
    QImage image(rect.size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        dialog.OnDrawItem(painter, rect);  // measures the text
    }
    if (state.range(2) != STYLE_RUNNING) {
        // 20 mm tall, in the style asked for.
        static_cast<QAbstractButton*>(dialog.control(IDC_STYLE_RUNNING + state.range(2)))
            ->setChecked(true);
        static_cast<QLineEdit*>(dialog.control(IDC_HEIGHT))->setText(QStringLiteral("20"));
        dialog.OnChangeHeight();
    }
    for (auto _ : state) {
        QPainter painter(&image);
        dialog.OnDrawItem(painter, rect);
    }
}
BENCHMARK(BM_PreviewRepaint)
    ->Args({1000, 2, STYLE_RUNNING})
    ->Args({20, 2, STYLE_RUNNING})
    ->Args({1, 20, STYLE_RUNNING})
    ->Args({1000, 2, STYLE_FILL})
    ->Args({1000, 2, STYLE_SATIN})
    ->ArgNames({"stitch_um", "threads", "style"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
