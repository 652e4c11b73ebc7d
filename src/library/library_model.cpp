/*
 * Holds the library's designs in one list model and decides, in a filter proxy over it, which rows
 * are shown and in what order. Batches are appended to the model; the proxy then tests rows with
 * library_design_shown and compares them by the chosen key, reading each design straight from the
 * source model. Views reach a whole design through DesignRole, a pointer into the model's vector,
 * so it must not be kept across add or clear.
 */
#include "library/library_model.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "formats/format_table.h"
#include "platform/core_text.h"
#include "platform/translation.h"

namespace {

// Bounds are inclusive, and a bound of 0 or below is open: within(500, 0, 400) skips the low test
// and fails the high one, while within(500, 400, 0) passes.
bool within(int value, int low, int high) {
    return (low <= 0 || value >= low) && (high <= 0 || value <= high);
}

}  // namespace

int LibraryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(designs_.size());
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LibraryDesign& d = designs_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return d.name;
        case Qt::ToolTipRole:
            return QString::fromStdString(d.file.path) + QLatin1Char('\n') +
                   library_format_line(d) + QLatin1Char('\n') + library_counts_line(d);
        case Qt::AccessibleDescriptionRole:
            return library_format_line(d) + QStringLiteral(", ") + library_counts_line(d);
        case DesignRole:
            return QVariant::fromValue(reinterpret_cast<quintptr>(&d));
        default:
            return {};
    }
}

void LibraryModel::clear() {
    beginResetModel();
    designs_.clear();
    endResetModel();
}

void LibraryModel::add(std::vector<LibraryDesign> designs) {
    if (designs.empty()) return;
    const int first = rowCount();
    // The last row is inclusive: 5 designs added to 10 rows announce 10 to 14. An empty batch
    // would announce a last row before the first, hence the return above.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(designs.size()) - 1);
    designs_.insert(designs_.end(), std::make_move_iterator(designs.begin()),
                    std::make_move_iterator(designs.end()));
    endInsertRows();
}

// An index without a design yields an empty variant, which converts to 0 and so to a null pointer;
// callers test for it.
const LibraryDesign* library_design(const QModelIndex& index) {
    return reinterpret_cast<const LibraryDesign*>(
        index.data(LibraryModel::DesignRole).value<quintptr>());
}

QString library_format_line(const LibraryDesign& d) {
    const QString format =
        d.facts.format ? QString::fromLatin1(d.facts.format->name) : QStringLiteral("?");
    if (d.facts.damaged()) return LibraryModel::tr("%1 · damaged").arg(format);
    return LibraryModel::tr("%1 · %2 x %3 mm")
        .arg(format, ui_number(d.facts.width_mm, 1), ui_number(d.facts.height_mm, 1));
}

QString library_counts_line(const LibraryDesign& d) {
    if (d.facts.damaged()) return translated_core_text(d.facts.error);
    const int n = d.facts.colors;
    const QString colors =
        n == 1 ? LibraryModel::tr("1 colour") : LibraryModel::tr("%1 colours", nullptr, n).arg(n);
    if (d.facts.stand_in) return LibraryModel::tr("%1; stitches not decoded").arg(colors);
    return LibraryModel::tr("%1 stitches · %2", nullptr, d.facts.stitches)
        .arg(ui_locale().toString(d.facts.stitches), colors);
}

bool library_design_shown(const LibraryDesign& d, const LibraryFilterSettings& s) {
    const std::string& path = d.file.path;
    if (!s.folder.isEmpty()) {
        // The slash keeps out a sibling that begins alike: "/a/red" must not match
        // "/a/redwork/x.dst".
        const std::string folder = s.folder.toStdString() + "/";
        if (path.compare(0, folder.size(), folder) != 0) return false;
    }
    if (!s.name.isEmpty() && !d.folded.contains(s.name.toCaseFolded())) return false;
    if (s.format && d.facts.format != s.format) return false;
    // Only the filters on size and counts read the facts, so a damaged design is dropped just when
    // one of them is set.
    const bool measured = !s.hoop.none() || s.min_stitches > 0 || s.max_stitches > 0 ||
                          s.min_colors > 0 || s.max_colors > 0;
    if (!measured) return true;
    if (d.facts.damaged()) return false;
    if (!s.hoop.none() && !fits_hoop(d.facts, s.hoop)) return false;
    return within(d.facts.stitches, s.min_stitches, s.max_stitches) &&
           within(d.facts.colors, s.min_colors, s.max_colors);
}

LibraryFilter::LibraryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // The proxy sorts nothing until sort is called once; from then on the dynamic setting also
    // puts rows added later in their place.
    setDynamicSortFilter(true);
    sort(0);
}

void LibraryFilter::set_settings(const LibraryFilterSettings& settings) {
    const bool reorder =
        settings.order != settings_.order || settings.descending != settings_.descending;
    settings_ = settings;
    if (!reorder) {
        invalidateFilter();
        return;
    }
    // sort returns early when column and direction are unchanged, so going from NAME to DATE needs
    // invalidate to order the rows anew.
    invalidate();
    sort(0, settings.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool LibraryFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const auto* model = static_cast<const LibraryModel*>(sourceModel());
    (void)parent;
    return library_design_shown(model->design(row), settings_);
}

bool LibraryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto* model = static_cast<const LibraryModel*>(sourceModel());
    const LibraryDesign& a = model->design(left.row());
    const LibraryDesign& b = model->design(right.row());
    // Ties in every order fall back to the folded name and then to the path, so designs with equal
    // keys keep a definite order.
    auto by_name = [&] {
        const int names = a.folded.compare(b.folded);
        return names != 0 ? names < 0 : a.file.path < b.file.path;
    };
    switch (settings_.order) {
        case LibraryOrder::DATE:
            if (a.file.modified_ns != b.file.modified_ns)
                return a.file.modified_ns < b.file.modified_ns;
            break;
        case LibraryOrder::SIZE: {
            // Size means area: 120 x 80 mm gives 9600 and sorts before 100 x 100 mm with 10000.
            const double area_a = a.facts.width_mm * a.facts.height_mm;
            const double area_b = b.facts.width_mm * b.facts.height_mm;
            if (area_a != area_b) return area_a < area_b;
            break;
        }
        case LibraryOrder::STITCHES:
            if (a.facts.stitches != b.facts.stitches) return a.facts.stitches < b.facts.stitches;
            break;
        case LibraryOrder::NAME:
            break;
    }
    return by_name();
}
