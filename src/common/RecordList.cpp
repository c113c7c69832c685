/*
 * Shows a list window's lines through a model over ListEntries. ListLinesModel holds the entries
 * and one fixed line size. TRecordList, a read-only single-selection list view, owns the model and
 * turns selection changes into row numbers. Setting new entries resets the model, which drops the
 * current row and the selection.
 */
#include "common/RecordList.h"

#include <QFontMetrics>
#include <QItemSelectionModel>

void ListLinesModel::setEntries(ListEntries entries)
{
    // A full reset rather than row inserts, so attached views forget their current index and
    // selection.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int ListLinesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

QVariant ListLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return QVariant();
    const std::size_t row = std::size_t(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_entries.line(row); // decoded only for the lines asked for
    case Qt::UserRole:
        return m_entries.record(row);
    case Qt::SizeHintRole:
        // With no size set, nothing is returned and the view measures the item itself.
        return m_lineSize.isValid() ? QVariant(m_lineSize) : QVariant();
    default:
        return QVariant();
    }
}

TRecordList::TRecordList(QWidget *parent) : QListView(parent), m_model(new ListLinesModel(this))
{
    setModel(m_model);
    // With uniform sizes the view asks for the size of one line and uses it for every line.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Turns the model index into a row, -1 for an invalid index, before re-emitting it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
}

void TRecordList::setEntries(ListEntries entries, int lineWidth)
{
    // The size is set before the reset, so the view lays out the new lines at that height.
    m_model->setLineSize(QSize(lineWidth, QFontMetrics(font()).height() + 4));
    m_model->setEntries(std::move(entries));
}

void TRecordList::clear() { m_model->setEntries(ListEntries()); }

QString TRecordList::lineText(int row) const
{
    return row >= 0 && row < count() ? entries().line(std::size_t(row)) : QString();
}

int TRecordList::recordAt(int row) const { return ListLineLookup(entries(), row); }

int TRecordList::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TRecordList::setCurrentRow(int row)
{
    selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

bool TRecordList::isRowSelected(int row) const
{
    return row >= 0 && row < count() && selectionModel()->isSelected(m_model->index(row, 0));
}

QRect TRecordList::rowRect(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    // Lays items out now, so that scrollTo and visualRect work on the current entries rather than
    // a pending layout.
    doItemsLayout();
    scrollTo(index);
    return visualRect(index);
}
