#include "view/thread_list.h"

#include <QAction>
#include <QColor>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <cstdint>

#include "document/document.h"
#include "platform/rgb_color.h"

namespace {}  // namespace

ThreadListModel::ThreadListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ThreadListModel::set_document(CEmbroideryDoc* document) {
    if (document_) disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    // A document can go while the list shows it (its last window closed): the list empties.
    if (document_) connect(document_, &QObject::destroyed, this, [this] { set_document(nullptr); });
    refresh();
}

void ThreadListModel::refresh() {
    beginResetModel();
    colours_only_ = document_ && document_->pattern.stand_in_stitches;
    if (document_ && !colours_only_)
        thread_blocks(document_->pattern, blocks_);
    else
        blocks_.clear();
    endResetModel();
}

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
    const ColorEntry* thread = block < p.color_count ? &p.colors[block] : nullptr;
    const int column = index.column();
    if (role == Qt::DecorationRole && column == NUMBER) return rgb_to_qcolor(block_rgb(p, block));
    if (role == Qt::TextAlignmentRole)
        return column == STITCHES || column == LENGTH || column == NUMBER
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && column == NUMBER) {
        const QColor c = rgb_to_qcolor(block_rgb(p, block));
        return QStringLiteral("Thread %1: %2 (double-click to change its colour)")
            .arg(block + 1)
            .arg(c.name().toUpper());
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    const QLocale numbers(QLocale::English);
    switch (column) {
        case NUMBER:
            return block + 1;
        case DESCRIPTION:
            return thread ? QString::fromLocal8Bit(thread->description) : QString();
        case CATALOG:
            return thread ? QString::fromLocal8Bit(thread->catalog_number) : QString();
        case STITCHES:
            if (colours_only_) return QString();
            return numbers.toString(blocks_[block].stitches);
        case LENGTH:
            if (colours_only_) return QString();
            return numbers.toString(blocks_[block].length_mm, 'f', 1);
        default:
            return QVariant();
    }
}

QVariant ThreadListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QVariant();
    if (role == Qt::TextAlignmentRole)
        return section == DESCRIPTION || section == CATALOG
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return QVariant();
    switch (section) {
        case NUMBER:
            return QStringLiteral("Thread");
        case DESCRIPTION:
            return QStringLiteral("Description");
        case CATALOG:
            return QStringLiteral("Catalog No.");
        case STITCHES:
            return QStringLiteral("Stitches");
        case LENGTH:
            return QStringLiteral("Length (mm)");
        default:
            return QVariant();
    }
}

Qt::ItemFlags ThreadListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && (index.column() == DESCRIPTION || index.column() == CATALOG))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ThreadListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !document_ || !index.isValid()) return false;
    if (index.column() != DESCRIPTION && index.column() != CATALOG) return false;
    const Pattern& p = document_->pattern;
    const int block = index.row();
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

CThreadList::CThreadList(QWidget* parent) : QTableView(parent), model_(this) {
    setModel(&model_);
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
    setColumnWidth(ThreadListModel::NUMBER, digit * 5 + 28);
    setColumnWidth(ThreadListModel::DESCRIPTION, digit * 14);
    setColumnWidth(ThreadListModel::CATALOG, digit * 9);
    setColumnWidth(ThreadListModel::STITCHES, digit * 8);
    setColumnWidth(ThreadListModel::LENGTH, digit * 10);
    header->setSectionResizeMode(ThreadListModel::DESCRIPTION, QHeaderView::Stretch);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { select_block(index.row()); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The texts are edited where they stand; the rest of the row is the colour.
        if (!(model_.flags(index) & Qt::ItemIsEditable)) change_color(index.row());
    });
}

CThreadList::~CThreadList() {
    if (CEmbroideryDoc* doc = document()) doc->RemoveView(this);
}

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

void CThreadList::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (!index.isValid()) return;
    selectRow(index.row());
    QMenu menu(this);
    QAction* change = menu.addAction(QStringLiteral("Change Color..."));
    QAction* describe = menu.addAction(QStringLiteral("Edit Description"));
    QAction* select = menu.addAction(QStringLiteral("Select Stitches"));
    int first = 0, end = 0;
    select->setEnabled(model_.block_range(index.row(), first, end));
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == change)
        change_color(index.row());
    else if (chosen == describe)
        edit(model_.index(index.row(), ThreadListModel::DESCRIPTION));
    else if (chosen == select)
        select_block(index.row());
}
