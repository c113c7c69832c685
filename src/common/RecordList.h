#pragma once
// The list of a list window: one line per record, each carrying the number of the record it
// stands for. The lines are a model over the entries the archive scan gave (ListEntries); the
// view draws only the lines on screen, all of one height, so a list of tens of thousands of
// lines opens as fast as a short one.
#include "common/data/ListLines.h"

#include <QAbstractListModel>
#include <QListView>
#include <QSize>

// The entries as a list model: the line as the display text (decoded when it is asked for), the record number as Qt::UserRole,
// the one size of every line as Qt::SizeHintRole.
class ListLinesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(ListEntries entries);
    const ListEntries &entries() const { return m_entries; }
    void setLineSize(QSize size) { m_lineSize = size; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    ListEntries m_entries;
    QSize m_lineSize;
};

class TRecordList : public QListView
{
    Q_OBJECT
public:
    // Single selection, not editable, uniform line sizes.
    explicit TRecordList(QWidget *parent = nullptr);

    // The lines, each lineWidth wide and as high as the font's line plus 4; the current line
    // and the selection are cleared.
    void setEntries(ListEntries entries, int lineWidth);
    const ListEntries &entries() const { return m_model->entries(); }
    void clear();

    int count() const { return int(entries().size()); }
    // The line of a row and the record it stands for (empty and 0 outside the list).
    QString lineText(int row) const;
    int recordAt(int row) const;

    // The current row, -1 when none; setting it selects that line alone (-1: none).
    int currentRow() const;
    void setCurrentRow(int row);
    bool isRowSelected(int row) const;
    // Where a row is drawn in the viewport, once it is scrolled into view.
    QRect rowRect(int row);

signals:
    void currentRowChanged(int row);

private:
    ListLinesModel *m_model;
};
