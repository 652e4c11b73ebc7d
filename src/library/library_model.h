// The designs of the library as a list for the grid, and the search, filters and order that
// choose which of them the grid shows.
#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <vector>

#include "library/library_indexer.h"
#include "pattern/hoop_fit.h"

struct FileFormat;

class LibraryModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Besides Qt::DisplayRole (the file's name) and Qt::ToolTipRole (its path and facts):
    // the row's LibraryDesign, as a pointer that holds until the list next changes.
    enum Role { DesignRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Empties the list (a new folder).
    void clear();
    // Adds designs at the end.
    void add(std::vector<LibraryDesign> designs);
    const LibraryDesign& design(int row) const { return designs_[static_cast<size_t>(row)]; }
    const std::vector<LibraryDesign>& designs() const { return designs_; }

private:
    std::vector<LibraryDesign> designs_;
};

// The design of a row of a model over a LibraryModel (the filter, the grid).
const LibraryDesign* library_design(const QModelIndex& index);

// "DST · 120.0 x 80.5 mm" and "12,345 stitches · 5 colours": the lines under a thumbnail.
QString library_format_line(const LibraryDesign& design);
QString library_counts_line(const LibraryDesign& design);

enum class LibraryOrder { NAME, DATE, SIZE, STITCHES };

// What the grid shows of the library: the designs of a folder (and those below it) that
// match the search and the filters, in the chosen order.
struct LibraryFilterSettings {
    QString folder;                          // empty: the whole library
    QString name;                            // part of the file's name, in any case
    const FileFormat* format = nullptr;      // nullptr: every format
    HoopSize hoop;                           // no hoop: any size
    int min_stitches = 0, max_stitches = 0;  // 0: no bound
    int min_colors = 0, max_colors = 0;
    LibraryOrder order = LibraryOrder::NAME;
    bool descending = false;
};

// Whether `design` is shown under `settings`. A damaged design has no facts: only the
// folder, the name and the format choose it.
bool library_design_shown(const LibraryDesign& design, const LibraryFilterSettings& settings);

class LibraryFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit LibraryFilter(QObject* parent = nullptr);
    const LibraryFilterSettings& settings() const { return settings_; }
    void set_settings(const LibraryFilterSettings& settings);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    LibraryFilterSettings settings_;
};
