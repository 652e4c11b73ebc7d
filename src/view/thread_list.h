// The thread list: one row per colour block of the active document, in sewing order, with
// its swatch, number, description, catalogue number, stitch count and thread length. It is a
// view like the design windows: it reads the document and follows its update hints (edits,
// undo, thread changes), and keeps nothing of the design but the blocks' statistics, which
// it takes afresh from the document whenever the stitches change. Clicking a row selects
// the block's entries; double-clicking it (or Change Color on its menu) changes the thread's
// colour; the description and catalogue number are edited in place. Dragging a row moves its
// block to another place in the sewing order (Alt+Up and Alt+Down do it from the keyboard),
// Delete removes it, and the menu offers Merge Same Colors.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>
#include <vector>

#include "pattern/thread_blocks.h"
#include "platform/document_base.h"

class CEmbroideryDoc;

class ThreadListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NUMBER, DESCRIPTION, CATALOG, STITCHES, LENGTH, COLUMN_COUNT };

    explicit ThreadListModel(QObject* parent = nullptr);

    void set_document(CEmbroideryDoc* document);
    CEmbroideryDoc* document() const { return document_; }
    // The rows afresh from the document's stitches.
    void refresh();
    // Block `block`'s colour or texts changed; the stitches did not.
    void thread_changed(int block);
    // The entries of the row's block: first and one past the last; false for no block.
    bool block_range(int row, int& first, int& end) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A new description or catalogue number: a thread change of the document.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A row dragged carries its block's number; a drop moves the block there.
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    // A drop moved block `from` to place `to` of the sewing order.
    void blockMoved(int from, int to);

private:
    QPointer<CEmbroideryDoc> document_;
    std::vector<ThreadBlock> blocks_;
    // A HUS design's stitches stand in for data the reader does not decode: its rows are
    // the file's colours, without statistics.
    bool colours_only_ = false;
};

class CThreadList : public QTableView, public DocumentView {
    Q_OBJECT

public:
    explicit CThreadList(QWidget* parent = nullptr);
    ~CThreadList() override;

    // Follows `document` (nullptr: none) from now on.
    void set_document(CEmbroideryDoc* document);
    CEmbroideryDoc* document() const { return model_.document(); }
    ThreadListModel& list_model() { return model_; }

    void OnUpdate(DocumentView* sender, const UpdateHint& hint) override;
    // The list follows the active document; it does not keep one open.
    bool keeps_document_open() const override { return false; }

    // The colour dialog for the row's thread.
    void change_color(int row);
    // Selects the row's block in the design.
    void select_block(int row);
    // Sews the row's block at place `to`, or removes it, as one step of the document's history;
    // the moved row stays the current one.
    void move_block(int row, int to);
    void delete_block(int row);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ThreadListModel model_;
};
