/*
 * Shows a folder of designs as a grid of thumbnails beside a folder tree and filters, and opens or
 * converts the selected ones. open_folder resets the models and starts the indexer, whose signals
 * bring batches into the list model, move the progress bar and at last hide it. The filter
 * controls and the tree all lead to apply_filters, which hands one complete settings value to the
 * proxy the grid displays. Opening and converting begin from copied paths, because pointers to
 * designs end when the list changes. Conversion runs on a worker thread while a local event loop
 * keeps the interface alive.
 */
#include "library/library_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <atomic>
#include <mutex>
#include <thread>

#include "formats/format_table.h"
#include "library/index/batch_convert.h"
#include "platform/app_settings.h"
#include "platform/core_text.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "view/hoop.h"

namespace {

// The settings key that open_folder writes and remembered_folder reads.
const QString kFolderKey = QStringLiteral("Library/LibraryFolder");

// A cell of the grid: the thumbnail's square, then three lines of text.
constexpr int CELL_WIDTH = LIBRARY_THUMBNAIL_SIZE + 56;
constexpr int CELL_PAD = 6;
// The failures a batch's summary names before it counts the rest.
constexpr size_t LISTED_FAILURES = 15;

// Draws a design's cell: its picture, decoded once and kept in the pixmap cache, its name,
// its format and size, its stitches and colours; a damaged design shows its reason in red.
class DesignDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The size depends on the font alone, never on the row, which the grid's uniform item sizes
    // rely on. With a line height of 16 a cell is 184 wide and 128 + 12 + 48 + 4 = 192 high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const int line = option.fontMetrics.height();
        return {CELL_WIDTH, LIBRARY_THUMBNAIL_SIZE + 2 * CELL_PAD + 3 * line + 4};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const LibraryDesign* design = library_design(index);
        if (!design) return;
        const QRect cell = option.rect.adjusted(2, 2, -2, -2);
        const QPalette& palette = option.palette;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        if (selected) painter->fillRect(cell, palette.highlight());
        // The square is centred across the cell: 184 less the 2 pixel margins leaves 180, so it
        // begins (180 - 128) / 2 = 26 pixels in.
        const QRect picture(cell.left() + (cell.width() - LIBRARY_THUMBNAIL_SIZE) / 2,
                            cell.top() + CELL_PAD, LIBRARY_THUMBNAIL_SIZE, LIBRARY_THUMBNAIL_SIZE);
        painter->fillRect(picture, Qt::white);
        if (design->facts.damaged()) {
            painter->setPen(QPen(QColor(0xc0, 0x30, 0x30), 2));
            painter->drawLine(picture.topLeft() + QPoint(20, 20),
                              picture.bottomRight() - QPoint(20, 20));
            painter->drawLine(picture.topRight() + QPoint(-20, 20),
                              picture.bottomLeft() + QPoint(20, -20));
        } else if (const QPixmap* pixmap = thumbnail(*design)) {
            // The picture is fitted without distortion and centred: one of 128 x 64 stays that
            // size and is drawn 32 pixels below the top of the square.
            const QSize size = pixmap->size().scaled(picture.size(), Qt::KeepAspectRatio);
            const QRect at(picture.left() + (picture.width() - size.width()) / 2,
                           picture.top() + (picture.height() - size.height()) / 2, size.width(),
                           size.height());
            painter->drawPixmap(at, *pixmap);
        }
        // The frame comes after the picture so that it stays on top. drawRect paints one pixel
        // beyond the width and height it is given, so the rectangle is shrunk by one to stay
        // inside the square.
        painter->setPen(QColor(0xc8, 0xc8, 0xc8));
        painter->drawRect(picture.adjusted(0, 0, -1, -1));

        const int line = option.fontMetrics.height();
        // One rectangle serves all three lines: each call of draw moves it down by a line, so the
        // order of the calls is the order of the text.
        QRect text(cell.left() + 2, picture.bottom() + 4, cell.width() - 4, line);
        const QColor ink = selected ? palette.highlightedText().color() : palette.text().color();
        auto draw = [&](const QString& words, const QColor& color,
                        Qt::TextElideMode elide = Qt::ElideMiddle) {
            painter->setPen(color);
            painter->drawText(text, Qt::AlignHCenter | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(words, elide, text.width()));
            text.translate(0, line);
        };
        QFont bold = option.font;
        bold.setBold(true);
        // The font is set before draw is called because the eliding measures with the painter's
        // current font; bold text is wider and must be cut sooner.
        painter->setFont(bold);
        draw(design->name, ink);
        painter->setFont(option.font);
        const QColor faint = selected ? ink : palette.placeholderText().color();
        draw(library_format_line(*design), faint);
        // The last line is cut at its end, not in the middle, so the beginning of a damaged
        // design's reason stays readable. When selected it takes the highlight's text colour, as
        // red could vanish against the highlight.
        draw(library_counts_line(*design),
             design->facts.damaged() && !selected ? QColor(0xb0, 0x20, 0x20) : faint,
             Qt::ElideRight);
        painter->restore();
    }

private:
    // The design's picture, decoded from its PNG bytes the first time it is drawn.
    static const QPixmap* thumbnail(const LibraryDesign& design) {
        // No picture is not an error: the caller leaves the white square empty and still draws the
        // frame and the text.
        if (design.thumbnail.empty()) return nullptr;
        // The modification time is part of the key, so a file that was rewritten gets a new
        // picture instead of the cached one.
        const QString key = QStringLiteral("library:%1:%2")
                                .arg(QString::fromStdString(design.file.path))
                                .arg(design.file.modified_ns);
        // Shared by all calls: the returned pointer is good only until the next call, so the
        // caller must draw at once. Being a pixmap, it also ties this method to the interface
        // thread.
        static QPixmap found;
        if (QPixmapCache::find(key, &found)) return &found;
        if (!found.loadFromData(reinterpret_cast<const uchar*>(design.thumbnail.data()),
                                static_cast<uint>(design.thumbnail.size()), "PNG"))
            return nullptr;
        // At 4 bytes a pixel a full 128 x 128 picture takes 64 KB, so the limit of at least 64 *
        // 1024 KB set by the window holds about a thousand. A picture that has been pushed out is
        // simply decoded again.
        QPixmapCache::insert(key, found);
        return &found;
    }
};

// The folder tree: the library's folder and the folders below it, nothing beside it.
class LibraryFolders : public QSortFilterProxyModel {
public:
    LibraryFolders(QFileSystemModel* folders, QObject* parent)
        : QSortFilterProxyModel(parent), folders_(folders) {
        setSourceModel(folders);
    }
    // The filter reads root_, so the rows must be tested again after it changes. Call this before
    // mapping an index of the new root, or the proxy may still hide it under the old one.
    void set_root(const QString& root) {
        root_ = root;
        invalidateFilter();
    }

protected:
    // With the root "/home/a/designs", "/home" and "/home/a" are kept, "/home/b" goes, and
    // "/home/a/designs/birds" is kept. The folders above must pass because the proxy drops
    // whatever lies under a rejected parent.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QString path = folders_->filePath(folders_->index(row, 0, parent));
        // Above the library every folder on the way down stays, the others go.
        return path == root_ || root_.startsWith(path + QLatin1Char('/')) ||
               path == QStringLiteral("/") || path.startsWith(root_ + QLatin1Char('/'));
    }

private:
    QFileSystemModel* folders_;
    QString root_;
};

// A spin box shows its special text at its minimum, so "any" stands for 0, the value that
// LibraryFilterSettings takes as no bound.
QSpinBox* count_box(const QString& name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, 99999999);
    box->setSpecialValueText(LibraryWindow::tr("any"));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000")) + 24);
    box->setGroupSeparatorShown(true);
    box->setAccessibleName(name);
    box->setToolTip(name);
    return box;
}

}  // namespace

LibraryWindow::LibraryWindow(Hooks hooks, FactsCache cache, int jobs, QWidget* parent)
    : QWidget(parent),
      hooks_(std::move(hooks)),
      indexer_(std::make_unique<LibraryIndexer>(std::move(cache), jobs)),
      model_(new LibraryModel(this)),
      filter_(new LibraryFilter(this)) {
    setWindowTitle(tr("Library"));
    // A screen of pictures and the ones around it stay decoded.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 64 * 1024));
    // The chain is list model, filter proxy, grid. The proxy casts its source to LibraryModel
    // without a check, so no other model may be set here.
    filter_->setSourceModel(model_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* top = new QHBoxLayout;
    auto* choose = new QPushButton(tr("&Folder..."), this);
    choose->setToolTip(tr("Show the designs of another folder"));
    connect(choose, &QPushButton::clicked, this, [this] { choose_folder(); });
    top->addWidget(choose);
    folder_label_ = new QLabel(this);
    folder_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(folder_label_, 1);
    layout->addLayout(top);

    // Beside the grid: the folder tree over the search and the filters.
    auto* split = new QSplitter(this);
    auto* side = new QWidget(split);
    auto* side_layout = new QVBoxLayout(side);
    side_layout->setContentsMargins(0, 0, 0, 0);
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    tree_model_ = new LibraryFolders(folders_, this);
    tree_ = new QTreeView(side);
    tree_->setModel(tree_model_);
    for (int column = 1; column < folders_->columnCount(); ++column) tree_->hideColumn(column);
    tree_->header()->hide();
    tree_->setAccessibleName(tr("Folders"));
    // The selection model exists only once setModel has been called, and a later setModel would
    // replace it and lose this connection.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { apply_filters(); });
    side_layout->addWidget(tree_, 1);
    auto* filters = new QFormLayout;
    build_filters(filters);
    side_layout->addLayout(filters);

    grid_ = new QListView(split);
    grid_->setModel(filter_);
    grid_->setViewMode(QListView::IconMode);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setMovement(QListView::Static);
    grid_->setUniformItemSizes(true);
    // Laying out 200 cells at a time lets events be handled in between, so a large folder does not
    // hold up the window.
    grid_->setLayoutMode(QListView::Batched);
    grid_->setBatchSize(200);
    grid_->setSpacing(4);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A view does not take ownership of its delegate, so the grid is made its parent to have it
    // deleted.
    grid_->setItemDelegate(new DesignDelegate(grid_));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setAccessibleName(tr("Designs"));
    connect(grid_, &QListView::doubleClicked, this, [this] { open_selected(); });
    connect(grid_, &QListView::customContextMenuRequested, this, &LibraryWindow::show_context_menu);
    split->addWidget(side);
    split->addWidget(grid_);
    split->setStretchFactor(1, 1);
    split->setSizes({230, 800});
    layout->addWidget(split, 1);

    auto* bottom = new QHBoxLayout;
    summary_label_ = new QLabel(this);
    bottom->addWidget(summary_label_, 1);
    progress_ = new QProgressBar(this);
    progress_->setAccessibleName(tr("Reading the folder"));
    progress_->setFormat(tr("%v of %m read"));
    progress_->hide();
    bottom->addWidget(progress_);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setToolTip(tr("Stop reading the folder"));
    cancel_->hide();
    // The button only asks for the stop. The designs being read still finish, and it is the
    // finished signal that hides the button and the bar.
    connect(cancel_, &QPushButton::clicked, indexer_.get(), &LibraryIndexer::cancel);
    bottom->addWidget(cancel_);
    layout->addLayout(bottom);

    connect(indexer_.get(), &LibraryIndexer::scanned, this,
            [this](int total, const QStringList& unreadable) {
                // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at
                // least 1 even for an empty folder, where the bar stays hidden anyway.
                progress_->setRange(0, std::max(total, 1));
                progress_->setValue(0);
                progress_->setVisible(total > 0);
                cancel_->setVisible(total > 0);
                if (!unreadable.isEmpty())
                    summary_label_->setToolTip(
                        tr("Not read: %1").arg(unreadable.join(QStringLiteral("; "))));
            });
    // The signal carries no designs; the slot fetches them from the indexer, which gives
    // everything finished since the last call.
    connect(indexer_.get(), &LibraryIndexer::designsReady, this, &LibraryWindow::take_designs);
    connect(indexer_.get(), &LibraryIndexer::failed, this, [this](const QString& reason) {
        summary_label_->setText(folder_ + QStringLiteral(": ") +
                                translated_core_text(reason.toStdString()));
    });
    connect(indexer_.get(), &LibraryIndexer::finished, this, [this](bool cancelled) {
        progress_->hide();
        cancel_->hide();
        // update_summary replaces the whole text, so it has to run before "(stopped)" is added to
        // it.
        update_summary();
        if (cancelled) summary_label_->setText(tr("%1 (stopped)").arg(summary_label_->text()));
        emit indexFinished();
    });
}

// The indexer is a member and goes before the child widgets and models, which the QWidget base
// deletes afterwards. Its destructor cancels and waits for its threads.
LibraryWindow::~LibraryWindow() = default;

void LibraryWindow::build_filters(QFormLayout* form) {
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(tr("Part of a name"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this] { apply_filters(); });
    form->addRow(tr("&Search:"), search_);

    format_box_ = new QComboBox(this);
    format_box_->addItem(tr("Every format"), QString());
    // Only formats that can be read are offered. The entry keeps the extension, from which
    // apply_filters finds the format again; the empty one above stands for every format.
    for (const FileFormat& format : file_formats())
        if (format.readable())
            format_box_->addItem(QString::fromLatin1(format.name),
                                 QString::fromLatin1(format.extension));
    form->addRow(tr("F&ormat:"), format_box_);

    hoop_box_ = new QComboBox(this);
    hoop_box_->addItem(tr("Any size"), QSizeF());
    // The hoop in use is offered right after "Any size" unless it equals a preset, which would
    // list it twice. The hook may be null or hold no hoop.
    std::vector<HoopSize> hoops = preset_hoops();
    if (hooks_.hoop && !hooks_.hoop->size().none() &&
        std::find(hoops.begin(), hoops.end(), hooks_.hoop->size()) == hoops.end())
        hoops.insert(hoops.begin(), hooks_.hoop->size());
    for (const HoopSize& hoop : hoops)
        hoop_box_->addItem(localized_numbers(QString::fromStdString(hoop_size_text(hoop))),
                           QSizeF(hoop.width, hoop.height));
    form->addRow(tr("Fits &hoop:"), hoop_box_);

    // A range of counts: from and to, either open.
    auto range = [&](const QString& label, const QString& fewest, const QString& most,
                     QSpinBox*& low, QSpinBox*& high) {
        // low and high are references to the window's members, so the boxes made here are the ones
        // apply_filters reads later.
        low = count_box(fewest, this);
        high = count_box(most, this);
        auto* row = new QHBoxLayout;
        row->addWidget(low);
        row->addWidget(new QLabel(tr("to"), this));
        row->addWidget(high);
        form->addRow(label, row);
        // The form makes no buddy for a field that is a layout, so the label's shortcut key is
        // tied to the lower box by hand.
        if (auto* text = qobject_cast<QLabel*>(form->labelForField(row))) text->setBuddy(low);
    };
    range(tr("S&titches:"), tr("Fewest stitches"), tr("Most stitches"), min_stitches_,
          max_stitches_);
    range(tr("&Colours:"), tr("Fewest colours"), tr("Most colours"), min_colors_, max_colors_);

    order_box_ = new QComboBox(this);
    // The entries must keep the sequence of LibraryOrder, as apply_filters casts the index to it:
    // "Size" is entry 2 and SIZE is 2.
    for (const QString& order : {tr("Name"), tr("Date"), tr("Size"), tr("Stitches")})
        order_box_->addItem(order);
    descending_ = new QCheckBox(tr("&Reversed"), this);
    auto* order_row = new QHBoxLayout;
    order_row->addWidget(order_box_, 1);
    order_row->addWidget(descending_);
    form->addRow(tr("Sort &by:"), order_row);
    if (auto* text = qobject_cast<QLabel*>(form->labelForField(order_row)))
        text->setBuddy(order_box_);

    // Connected only after the boxes are filled: the first item added to a combo box changes its
    // index and would call apply_filters while the summary label is not yet made.
    for (QComboBox* box : {format_box_, hoop_box_, order_box_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { apply_filters(); });
    for (QSpinBox* box : {min_stitches_, max_stitches_, min_colors_, max_colors_})
        connect(box, &QSpinBox::valueChanged, this, [this] { apply_filters(); });
    connect(descending_, &QCheckBox::toggled, this, [this] { apply_filters(); });
}

// Builds the settings from all controls each time instead of changing one field, so every control
// can share this slot and none can leave an old value behind.
void LibraryWindow::apply_filters() {
    LibraryFilterSettings s;
    const QModelIndex folder = tree_->currentIndex();
    const QString chosen = folders_->filePath(tree_model_->mapToSource(folder));
    // With the library's own folder chosen, or none, the folder stays empty, which means the whole
    // library and spares the path test for each design.
    if (folder.isValid() && chosen != folder_) s.folder = chosen;
    s.name = search_->text();
    const QString extension = format_box_->currentData().toString();
    s.format = extension.isEmpty() ? nullptr : find_format(extension.toStdString());
    const QSizeF hoop = hoop_box_->currentData().toSizeF();
    s.hoop = HoopSize{hoop.width(), hoop.height()};
    s.min_stitches = min_stitches_->value();
    s.max_stitches = max_stitches_->value();
    s.min_colors = min_colors_->value();
    s.max_colors = max_colors_->value();
    // A combo box without a current entry reports -1, which is no LibraryOrder; it is taken as
    // NAME.
    s.order = static_cast<LibraryOrder>(std::max(0, order_box_->currentIndex()));
    s.descending = descending_->isChecked();
    filter_->set_settings(s);
    update_summary();
}

// Empty when no folder has been stored yet.
QString LibraryWindow::remembered_folder() { return app_settings().value(kFolderKey).toString(); }

// Returns false when the dialog is cancelled, and the library then stays as it was. The dialog
// begins at the open folder, or at the home folder when there is none.
bool LibraryWindow::choose_folder() {
    FileDialogRequest request;
    request.folder = true;
    request.proposed_path = folder_.isEmpty() ? QDir::homePath() : folder_;
    const QString chosen = run_file_dialog(request).path;
    if (chosen.isEmpty()) return false;
    open_folder(chosen);
    return true;
}

// Switches the library to another folder. What belongs to the old one is cleared before the
// indexer starts, so that the new batches are counted from zero.
void LibraryWindow::open_folder(const QString& folder) {
    // The path is made absolute and clean because folders are later compared as text:
    // "/designs/./birds/" becomes "/designs/birds", to which the filters add their own slash.
    folder_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    app_settings().setValue(kFolderKey, folder_);
    folder_label_->setText(QDir::toNativeSeparators(folder_));
    setWindowTitle(tr("Library - %1").arg(QFileInfo(folder_).fileName()));
    model_->clear();
    damaged_ = 0;
    summary_label_->setToolTip(QString());
    static_cast<LibraryFolders*>(tree_model_)->set_root(folder_);
    const QModelIndex root = tree_model_->mapFromSource(folders_->setRootPath(folder_));
    // The tree is rooted one level up so that the library's folder itself appears as an item; the
    // proxy hides the folders beside it.
    tree_->setRootIndex(root.parent());
    // This changes the current index and so runs apply_filters, which sees the library's own
    // folder and drops any folder filter left from before.
    tree_->setCurrentIndex(root);
    tree_->expand(root);
    indexer_->start(folder_);
    update_summary();
}

void LibraryWindow::take_designs() {
    std::vector<LibraryDesign> designs = indexer_->take_designs();
    // Counted before the move below, after which the vector's contents can no longer be relied on.
    // Each damaged design adds 1.
    for (const LibraryDesign& d : designs) damaged_ += d.facts.damaged();
    model_->add(std::move(designs));
    progress_->setValue(static_cast<int>(indexer_->done()));
    update_summary();
}

// Gives for example "1,200 designs, 3 damaged; 40 shown"; the damaged part appears only when there
// are some, the last only when the filters hide something.
QString LibraryWindow::summary() const {
    const QLocale& c = ui_locale();
    const int total = model_->rowCount();
    QString text =
        total == 1 ? tr("1 design") : tr("%1 designs", nullptr, total).arg(c.toString(total));
    if (damaged_) text += tr(", %1 damaged").arg(c.toString(damaged_));
    if (filter_->rowCount() != total) text += tr("; %1 shown").arg(c.toString(filter_->rowCount()));
    return text;
}

void LibraryWindow::update_summary() { summary_label_->setText(summary()); }

std::vector<std::string> LibraryWindow::selected_paths() const {
    std::vector<std::string> paths;
    QModelIndexList rows = grid_->selectionModel()->selectedIndexes();
    // The selection comes in no useful order; sorting the indexes puts the paths in the order of
    // the grid.
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& index : rows)
        if (const LibraryDesign* d = library_design(index)) paths.push_back(d->file.path);
    return paths;
}

void LibraryWindow::open_selected() {
    if (!hooks_.open_design) return;
    // The paths are copies, so the hook may run code that changes the list without upsetting this
    // loop.
    for (const std::string& path : selected_paths())
        hooks_.open_design(QString::fromStdString(path));
}

void LibraryWindow::show_in_folder() {
    // Works on the current cell and not on the whole selection, so just one folder is opened.
    const LibraryDesign* d = library_design(grid_->currentIndex());
    if (!d) return;
    const QString folder = QFileInfo(QString::fromStdString(d->file.path)).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void LibraryWindow::show_context_menu(const QPoint& at) {
    const QModelIndex index = grid_->indexAt(at);
    if (!index.isValid()) return;
    // Open and Convert To act on the selection, so a cell outside it is selected alone first. Show
    // in Folder reads the current index, which is set next.
    if (!grid_->selectionModel()->isSelected(index))
        grid_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    grid_->setCurrentIndex(index);
    QMenu menu(this);
    menu.addAction(tr("&Open"), this, &LibraryWindow::open_selected);
    QMenu* convert = menu.addMenu(tr("&Convert To"));
    for (const FileFormat* format : formats_by(&FormatListing::list_rank)) {
        // The pointer is captured by value because the loop variable is gone by the time the
        // action runs.
        if (!format->writable()) continue;
        convert->addAction(QString::fromLatin1(format->name) + QStringLiteral("..."), this,
                           [this, format] { convert_selected(*format); });
    }
    menu.addAction(tr("Show in &Folder"), this, &LibraryWindow::show_in_folder);
    menu.exec(grid_->viewport()->mapToGlobal(at));
}

void LibraryWindow::keyPressEvent(QKeyEvent* event) {
    // Enter counts only while the grid has the focus, so that it does not open designs from the
    // search field. Escape is taken only during a reading; otherwise it goes on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && grid_->hasFocus()) {
        open_selected();
        return;
    }
    if (event->key() == Qt::Key_Escape && indexer_->running()) {
        indexer_->cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LibraryWindow::convert_selected(const FileFormat& to) {
    BatchConversion batch;
    // The paths are copied before any dialog opens, so batches that arrive during the conversion
    // cannot change what is converted.
    batch.inputs = selected_paths();
    if (batch.inputs.empty()) return;
    FileDialogRequest request;
    request.folder = true;
    request.proposed_path = folder_;
    const QString target = run_file_dialog(request).path;
    if (target.isEmpty()) return;
    batch.folder = target.toStdString();
    batch.to = &to;

    // The conversion runs on its own thread (which spreads it over the cores); the
    // interface shows how far it has come and may cancel it.
    const int total = static_cast<int>(batch.inputs.size());
    QProgressDialog progress(tr("Converting %1 designs to %2...", nullptr, total)
                                 .arg(total)
                                 .arg(QString::fromLatin1(to.name)),
                             tr("Cancel"), 0, total, this);
    progress.setWindowModality(Qt::WindowModal);
    // A batch expected to take less than 300 ms shows no dialog at all.
    progress.setMinimumDuration(300);
    // Shared with the worker: the flags and the count are atomic, and the failures go through the
    // mutex. reason and made have no guard, so they may be read only after the join.
    std::atomic<bool> cancel{false}, finished{false};
    std::atomic<int> done{0};
    std::mutex mutex;
    std::vector<std::string> failures;
    std::string reason;
    bool made = true;
    // The worker refers to this method's local variables, so the method must not return before it
    // has been joined.
    std::thread worker([&] {
        made = convert_designs(
            batch,
            [&](size_t, bool, const std::string& failure) {
                if (!failure.empty()) {
                    std::lock_guard<std::mutex> lock(mutex);
                    failures.push_back(failure);
                }
                ++done;
            },
            reason, &cancel);
        // Set last, when the result is already stored, because it ends the waiting loop.
        finished = true;
    });
    QTimer poll;
    // The worker never touches the dialog. This timer, on the interface thread, copies the count
    // to it and passes a cancel on through the flag; the loop still waits until the worker has
    // ended.
    connect(&poll, &QTimer::timeout, &progress, [&] {
        progress.setValue(done);
        if (progress.wasCanceled()) cancel = true;
    });
    // The ticks also wake the event loop regularly, so the end of the worker is noticed without
    // any input from the user.
    poll.start(50);
    while (!finished) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    worker.join();
    poll.stop();
    progress.reset();

    MessageBoxRequest box;
    box.caption = tr("Convert To %1").arg(QString::fromLatin1(to.name));
    // The batch as a whole did not succeed: the reason is shown in place of any counts.
    if (!made) {
        box.text = target + QStringLiteral(": ") + translated_core_text(reason);
        box.icon = MessageBoxIcon::Warning;
        show_message_box(box);
        return;
    }
    // done includes the failures. Of 20 designs, stopped after 12 with 2 failed, 10 were converted
    // and the text below says it stopped before 8 more.
    const int converted = done - static_cast<int>(failures.size());
    box.text = tr("Converted %1 of %2 designs to %3 in %4.", nullptr, total)
                   .arg(converted)
                   .arg(total)
                   .arg(QString::fromLatin1(to.name))
                   .arg(QDir::toNativeSeparators(target));
    if (done < total) box.text += tr(" Stopped before %1 more.").arg(total - done);
    if (!failures.empty()) {
        box.icon = MessageBoxIcon::Warning;
        box.text += QStringLiteral("\n\n") + tr("%1 failed:").arg(failures.size());
        for (size_t i = 0; i < failures.size() && i < LISTED_FAILURES; ++i)
            box.text += QStringLiteral("\n") + QString::fromStdString(failures[i]);
        // With 18 failures the first 15 are named and the last line counts the other 3, which
        // keeps the box to a readable height.
        if (failures.size() > LISTED_FAILURES)
            box.text +=
                QStringLiteral("\n") + tr("...and %1 more").arg(failures.size() - LISTED_FAILURES);
    }
    show_message_box(box);
}
