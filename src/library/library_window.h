// File > Library...: a folder of designs browsed as thumbnails beside its folder tree,
// searched and filtered by name, format, hoop, stitches and colours, sorted, opened, shown in
// the file manager and converted in batches. The folder is read off the interface thread
// (LibraryIndexer), so the window never waits for it.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "library/library_indexer.h"
#include "library/library_model.h"

class HoopChoice;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTreeView;

class LibraryWindow : public QWidget {
    Q_OBJECT

public:
    // What the window asks of the program: to open a design as File Open does, and the hoop
    // the user sews in (its size heads the hoop filter when it is not one of the list).
    struct Hooks {
        std::function<void(const QString& path)> open_design;
        const HoopChoice* hoop = nullptr;
    };
    // Reads into and from `cache`, with `jobs` threads (below 1: every usable core).
    LibraryWindow(Hooks hooks, FactsCache cache, int jobs = 0, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // Shows `folder` (and remembers it for the next File > Library...).
    void open_folder(const QString& folder);
    const QString& folder() const { return folder_; }
    // Asks for a folder and shows it; false when the user cancelled.
    bool choose_folder();

    // The folder last shown, from the settings; empty when none.
    static QString remembered_folder();

    // Opens the selected designs.
    void open_selected();
    // Converts the selected designs into a folder the user chooses, with one progress bar
    // and a summary of what failed.
    void convert_selected(const FileFormat& to);
    // Opens the file manager on the folder of the current design.
    void show_in_folder();

    const LibraryIndexer& indexer() const { return *indexer_; }
    const LibraryModel& model() const { return *model_; }
    LibraryFilter& filter() { return *filter_; }
    QListView* grid() const { return grid_; }
    // The counts under the grid: "1,234 designs, 12 damaged; 1,200 shown".
    QString summary() const;

signals:
    // The folder is read to the end (or the reading was cancelled).
    void indexFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_filters(QFormLayout* form);
    void apply_filters();
    void show_context_menu(const QPoint& at);
    void take_designs();
    void update_summary();
    std::vector<std::string> selected_paths() const;

    Hooks hooks_;
    QString folder_;
    std::unique_ptr<LibraryIndexer> indexer_;
    LibraryModel* model_;
    LibraryFilter* filter_;
    QFileSystemModel* folders_;
    QSortFilterProxyModel* tree_model_;
    QTreeView* tree_;
    QListView* grid_;
    QLabel* folder_label_;
    QLineEdit* search_;
    QComboBox* format_box_;
    QComboBox* hoop_box_;
    QSpinBox *min_stitches_, *max_stitches_, *min_colors_, *max_colors_;
    QComboBox* order_box_;
    QCheckBox* descending_;
    QLabel* summary_label_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    int damaged_ = 0;
};
