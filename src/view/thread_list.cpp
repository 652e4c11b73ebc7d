/*
 * Shows the colour blocks of a document as an editable table and turns clicks, keys, drops and
 * menu choices into requests to that document. The model reads texts and colours straight from the
 * document's pattern, but holds its own copy of the block statistics, taken in refresh. Changes
 * are asked of the document and not made in the table; the rows follow when OnUpdate receives a
 * hint. The widget has no document pointer of its own: it uses the model's, so its set_document
 * must handle the view registration before the model switches.
 */
#include "view/thread_list.h"

#include <QAction>
#include <QColor>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <cstdint>

#include "document/document.h"
#include "platform/rgb_color.h"
#include "platform/translation.h"

namespace {

// A dragged row: the number of its block, within this program.
const QString kBlockMimeType = QStringLiteral("application/x-threadmill-block");

// Gives -1 for each failure: no data, another format, or bytes that toInt cannot read. A number
// that does parse is not checked against the rows here; canDropMimeData does that.
int dragged_block(const QMimeData* data) {
    if (!data || !data->hasFormat(kBlockMimeType)) return -1;
    bool ok = false;
    const int block = QString::fromLatin1(data->data(kBlockMimeType)).toInt(&ok);
    return ok ? block : -1;
}

}  // namespace

ThreadListModel::ThreadListModel(QObject* parent) : QAbstractTableModel(parent) {}

// Null is allowed and leaves an empty table. The old document is disconnected first, so that its
// later destruction cannot empty a list that already shows another one.
void ThreadListModel::set_document(CEmbroideryDoc* document) {
    if (document_) disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    // A document can go while the list shows it (its last window closed): the list empties.
    if (document_) connect(document_, &QObject::destroyed, this, [this] { set_document(nullptr); });
    refresh();
}

// The reset makes an attached view forget its current row and selection, which is why OnUpdate
// notes the row beforehand and sets it again.
void ThreadListModel::refresh() {
    beginResetModel();
    colours_only_ = document_ && document_->pattern.stand_in_stitches;
    if (document_ && !colours_only_)
        thread_blocks(document_->pattern, blocks_);
    else
        blocks_.clear();
    endResetModel();
}

// Announces all the columns, since a thread change can touch the swatch as well as both texts. A
// block number outside the rows is ignored.
void ThreadListModel::thread_changed(int block) {
    if (block < 0 || block >= rowCount()) return;
    emit dataChanged(index(block, 0), index(block, COLUMN_COUNT - 1));
}

bool ThreadListModel::block_range(int row, int& first, int& end) const {
    if (row < 0 || row >= static_cast<int>(blocks_.size())) return false;
    first = blocks_[row].first;
    end = blocks_[row].end;
    return true;
}

// Qt asks the same question of cells; a valid parent gets 0 because the cells of a table have no
// children.
int ThreadListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !document_) return 0;
    return colours_only_ ? document_->pattern.color_count : static_cast<int>(blocks_.size());
}

int ThreadListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ThreadListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !document_ || index.row() >= rowCount()) return QVariant();
    const Pattern& p = document_->pattern;
    const int block = index.row();
    // There can be more blocks than colour entries. With 3 entries and 5 blocks, rows 3 and 4 get
    // a null thread and show empty texts, while their colour still comes from block_rgb.
    const ColorEntry* thread = block < p.color_count ? &p.colors[block] : nullptr;
    const int column = index.column();
    if (role == Qt::DecorationRole && column == NUMBER) return rgb_to_qcolor(block_rgb(p, block));
    if (role == Qt::TextAlignmentRole)
        return column == STITCHES || column == LENGTH || column == NUMBER
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if ((role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) && column == NUMBER) {
        const QString colour = rgb_to_qcolor(block_rgb(p, block)).name().toUpper();
        // The column shows a swatch; a screen reader says the colour.
        if (role == Qt::AccessibleTextRole)
            return tr("Thread %1, colour %2").arg(block + 1).arg(colour);
        return tr("Thread %1: %2 (double-click to change its colour)").arg(block + 1).arg(colour);
    }
    // Display and edit share the values below, so an editor opens with the text the cell shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    const QLocale& numbers = ui_counting_locale();
    switch (column) {
        case NUMBER:
            return block + 1;
        case DESCRIPTION:
            return thread ? QString::fromLocal8Bit(thread->description) : QString();
        case CATALOG:
            return thread ? QString::fromLocal8Bit(thread->catalog_number) : QString();
        case STITCHES:
            // This test must come before blocks_ is indexed, as the vector is empty when the rows
            // are colours alone.
            if (colours_only_) return QString();
            return numbers.toString(blocks_[block].stitches);
        case LENGTH:
            if (colours_only_) return QString();
            return numbers.toString(blocks_[block].length_mm, 'f', 1);
        default:
            return QVariant();
    }
}

// Headings are aligned like the cells beneath them. The widget's constructor also measures these
// titles to set the column widths.
QVariant ThreadListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QVariant();
    if (role == Qt::TextAlignmentRole)
        return section == DESCRIPTION || section == CATALOG
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return QVariant();
    switch (section) {
        case NUMBER:
            return tr("Thread");
        case DESCRIPTION:
            return tr("Description");
        case CATALOG:
            return tr("Catalog No.");
        case STITCHES:
            return tr("Stitches");
        case LENGTH:
            return tr("Length (mm)");
        default:
            return QVariant();
    }
}

Qt::ItemFlags ThreadListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && (index.column() == DESCRIPTION || index.column() == CATALOG))
        f |= Qt::ItemIsEditable;
    // Blocks of stitches change places; a stand-in's colours have none.
    if (!colours_only_) f |= Qt::ItemIsDropEnabled;
    // Dropping is allowed on the invalid index too, which stands for the gaps between rows and the
    // space below the last; dragging needs a real row.
    if (!colours_only_ && index.isValid()) f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList ThreadListModel::mimeTypes() const { return {kBlockMimeType}; }

// Selecting a row yields an index for each of its columns, all with the same row, so the first is
// enough. The caller owns the result; null means there is nothing to drag.
QMimeData* ThreadListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || colours_only_) return nullptr;
    auto* data = new QMimeData;
    data->setData(kBlockMimeType, QByteArray::number(indexes.first().row()));
    return data;
}

// The place of the drop does not matter here, since dropMimeData brings it into range. What counts
// is that the payload names a row that exists now.
bool ThreadListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                      const QModelIndex&) const {
    const int block = dragged_block(data);
    return action == Qt::MoveAction && block >= 0 && block < rowCount() && !colours_only_;
}

bool ThreadListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, 0, parent)) return false;
    const int from = dragged_block(data);
    // Dropped on a row, the block takes its place; between rows (or below the last), it goes
    // before the row there.
    int to = parent.isValid() ? parent.row() : row < 0 ? rowCount() - 1 : row;
    // Taking the block out shifts the rows after it up by one. Dragging row 1 to the gap before
    // row 4 gives place 3; dragging row 3 to the gap before row 1 leaves the place at 1.
    if (!parent.isValid() && row >= 0 && from < row) --to;
    to = std::min(std::max(to, 0), rowCount() - 1);
    // A drop into the gap just above or just below the dragged row ends here: for row 2, gaps 2
    // and 3 both work out as place 2.
    if (to == from) return false;
    emit blockMoved(from, to);
    // The list refreshes from the document; the view must not remove the dragged row itself.
    return false;
}

// An entry carries the colour and both texts, so the present values are collected first and the
// edited one replaced. No dataChanged is emitted here; OnUpdate does that through thread_changed
// when the hint arrives.
bool ThreadListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !document_ || !index.isValid()) return false;
    if (index.column() != DESCRIPTION && index.column() != CATALOG) return false;
    const Pattern& p = document_->pattern;
    const int block = index.row();
    // These arrays own the bytes that the entry points into, so they must live until change_thread
    // returns. For a block without a colour entry both start out empty.
    QByteArray description, catalog;
    int32_t rgb = block_rgb(p, block);
    if (block < p.color_count) {
        description = p.colors[block].description;
        catalog = p.colors[block].catalog_number;
    }
    (index.column() == DESCRIPTION ? description : catalog) = value.toString().toLocal8Bit();
    // The document copies the texts; the entry only lends them.
    const ColorEntry thread{rgb, description.data(), catalog.data()};
    document_->change_thread(block, thread);
    return true;
}

// The model is a member and also a Qt child of the widget. As a member it is destroyed before the
// widget's QObject base and leaves the child list by itself, so it is not deleted twice.
CThreadList::CThreadList(QWidget* parent) : QTableView(parent), model_(this) {
    setModel(&model_);
    setAccessibleName(tr("Thread list"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Fixed widths from the font, not from the contents: a thousand rows fill at once.
    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Each column at least as wide as its heading, which a translation may lengthen.
    const auto fit = [&](int column, int width) {
        const QString title = model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // With digits 8 pixels wide, the stitch column asks for 64; a heading of 70 pixels raises
        // that to 70 + 16 = 86.
        setColumnWidth(column,
                       std::max(width, header->fontMetrics().horizontalAdvance(title) + digit * 2));
    };
    fit(ThreadListModel::NUMBER, digit * 5 + 28);
    fit(ThreadListModel::DESCRIPTION, digit * 14);
    fit(ThreadListModel::CATALOG, digit * 9);
    fit(ThreadListModel::STITCHES, digit * 8);
    fit(ThreadListModel::LENGTH, digit * 10);
    header->setSectionResizeMode(ThreadListModel::DESCRIPTION, QHeaderView::Stretch);
    // Tied to the click and not to the current row, so that setting the current row in OnUpdate,
    // move_block or delete_block leaves the design's selection alone.
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { select_block(index.row()); });
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // A QTableView overwrites cells by default; with that off, drops can aim at the gaps between
    // rows.
    setDragDropOverwriteMode(false);
    // After the drop has finished: the move rebuilds the rows the drop still stands on.
    connect(
        &model_, &ThreadListModel::blockMoved, this,
        [this](int from, int to) { move_block(from, to); }, Qt::QueuedConnection);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The texts are edited where they stand; the rest of the row is the colour.
        if (!(model_.flags(index) & Qt::ItemIsEditable)) change_color(index.row());
    });
}

CThreadList::~CThreadList() {
    if (CEmbroideryDoc* doc = document()) doc->RemoveView(this);
}

// Returning early for the same document keeps the view from being added twice. A document already
// destroyed reads as null here, so RemoveView is not called on it.
void CThreadList::set_document(CEmbroideryDoc* document) {
    CEmbroideryDoc* old = this->document();
    if (old == document) return;
    if (old) old->RemoveView(this);
    if (document) document->AddView(this);
    model_.set_document(document);
}

void CThreadList::OnUpdate(DocumentView*, const UpdateHint& hint) {
    switch (hint.kind) {
        case HINT_SELECTION_BOX:
        case HINT_STITCH_MARKER:
        case HINT_SAVE_CENTRE:
            break;  // the blocks stay as they are
        case HINT_THREAD_CHANGED:
            model_.thread_changed(hint.index);
            break;
        default: {
            // The row number is kept, not the block: after an edit the same position becomes
            // current again, or none if the table has become shorter than that.
            const int row = currentIndex().row();
            model_.refresh();
            if (row >= 0 && row < model_.rowCount())
                selectionModel()->setCurrentIndex(
                    model_.index(row, 0),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            break;
        }
    }
}

void CThreadList::change_color(int row) {
    if (CEmbroideryDoc* doc = document()) doc->OnChangeColor(row);
}

void CThreadList::select_block(int row) {
    int first = 0, end = 0;
    CEmbroideryDoc* doc = document();
    if (doc && model_.block_range(row, first, end)) doc->select_entries(first, end);
}

// The document decides whether the move happens; if it refuses, the current row stays. Otherwise
// row `to` is made current, so that repeated Alt+Down carries the same block on.
void CThreadList::move_block(int row, int to) {
    CEmbroideryDoc* doc = document();
    if (!doc || !doc->move_block(row, to)) return;
    selectionModel()->setCurrentIndex(
        model_.index(to, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CThreadList::delete_block(int row) {
    CEmbroideryDoc* doc = document();
    if (!doc || !doc->delete_block(row)) return;
    // The block after the deleted one takes its row. Deleting row 4 of five leaves four rows, so
    // row 3 becomes current; deleting the last remaining block gives -1 and no current row.
    const int next = std::min(row, model_.rowCount() - 1);
    if (next >= 0)
        selectionModel()->setCurrentIndex(
            model_.index(next, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CThreadList::keyPressEvent(QKeyEvent* event) {
    const int row = currentIndex().row();
    // While a text is being edited, Delete and the Alt+arrow keys are left to the base class.
    const bool editing = state() == QAbstractItemView::EditingState;
    if (row >= 0 && !editing) {
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            delete_block(row);
            return;
        }
        if (event->modifiers() == Qt::AltModifier &&
            (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            move_block(row, row + (event->key() == Qt::Key_Up ? -1 : 1));
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void CThreadList::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (!index.isValid()) return;
    // Marks the row that the menu will act on. This emits no click, so the design's selection
    // stays until Select Stitches is chosen.
    selectRow(index.row());
    QMenu menu(this);
    QAction* change = menu.addAction(tr("Change Color..."));
    QAction* describe = menu.addAction(tr("Edit Description"));
    QAction* select = menu.addAction(tr("Select Stitches"));
    int first = 0, end = 0;
    // False when the rows are colours alone: the commands that need stitches are greyed, while the
    // colour and the description can still be changed.
    const bool block = model_.block_range(index.row(), first, end);
    select->setEnabled(block);
    menu.addSeparator();
    const int row = index.row(), rows = model_.rowCount();
    // The keys stay as they are; only the words before the tab are the language's.
    QAction* earlier = menu.addAction(tr("Sew &Earlier") + QStringLiteral("\tAlt+Up"));
    QAction* later = menu.addAction(tr("Sew &Later") + QStringLiteral("\tAlt+Down"));
    QAction* remove = menu.addAction(tr("&Delete Block") + QStringLiteral("\tDel"));
    QAction* merge = menu.addAction(tr("&Merge Same Colors"));
    earlier->setEnabled(block && row > 0);
    later->setEnabled(block && row < rows - 1);
    remove->setEnabled(block);
    merge->setEnabled(block && rows > 1);
    // Closing the menu without a choice returns null, which matches no action below.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == earlier || chosen == later)
        move_block(row, chosen == earlier ? row - 1 : row + 1);
    else if (chosen == remove)
        delete_block(row);
    else if (chosen == merge)
        document()->merge_same_colors();
    else if (chosen == change)
        change_color(index.row());
    else if (chosen == describe)
        edit(model_.index(index.row(), ThreadListModel::DESCRIPTION));
    else if (chosen == select)
        select_block(index.row());
}
