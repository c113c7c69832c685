/*
 * Shows an archive's records in a grid the user can edit and writes them to a spreadsheet file in
 * the program folder. ExportGridModel serves the cells of an ExportGrid to the view, one column
 * per design column, editable unless the column is read-only. A cell read that fails is reported
 * once per grid through archiveUnreadable. TExportWindow reads the grid when shown and remembers
 * whether the read was complete and why it was not. Esporta refuses an incomplete grid, asks
 * first, writes the file and then offers to open it.
 */
#include "archive_windows/ExportWindow.h"

#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/Messages.h"
#include "common/data/ProgramFolder.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/data/Links.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// The editor of a grid cell is the program's edit: what the user types or pastes into a cell
// meets the rule of every edit, so no line break reaches a cell of the file.
class ExportCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *edit = new TEdit(parent);
        edit->setObjectName(QStringLiteral("txtCella"));
        // Frameless, so the editor sits flush inside the cell.
        edit->setFrame(false);
        return edit;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The grid

ExportGridModel::ExportGridModel(const ExportDesign &design, QObject *parent)
    : QAbstractTableModel(parent), m_design(design), m_grid(design)
{
    // Until FormShow reads the archive, the view shows the grid's empty rows.
    m_grid.addEmptyRows();
}

void ExportGridModel::setGrid(ExportGrid grid)
{
    beginResetModel();
    m_grid = std::move(grid);
    // A new grid may fail again, so its first failure must be told again.
    m_toldUnreadable = false;
    endResetModel();
}

// A flat table: no index has child rows.
int ExportGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_grid.rowCount(); }

int ExportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_design.columns.size());
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // Reading a cell can be where the archive fails, so readFailed is tested after each read. The
    // signal is queued so the message opens after data() returns, not while the view paints.
    // data() is const, hence the const_cast.
    const QString text = m_grid.cell(index.row(), index.column());
    if (m_grid.readFailed() && !m_toldUnreadable) {
        m_toldUnreadable = true;
        QMetaObject::invokeMethod(const_cast<ExportGridModel *>(this), &ExportGridModel::archiveUnreadable, Qt::QueuedConnection);
    }
    return text;
}

bool ExportGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Read-only columns refuse values even from a caller that ignores the flags.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_grid.setCell(index.row(), index.column(), value.toString());
    // Only the one changed cell is repainted.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The model column is the index into the design's columns; a cell is editable unless its
    // column is readOnly.
    if (!m_design.columns[std::size_t(index.column())].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the column headers have text; the row header is hidden.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QVariant();
    return m_design.columns[std::size_t(section)].gridHeader;
}

// ---------------------------------------------------------------------------------------------
// The window


TExportWindow::TExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide)
    : TDialogForm(owner, design.caption, 862, 560), m_design(design), m_guide(guide)
{
    setStyleSheet(QStringLiteral("TExportWindow { background: #D3D3D3; }"));
    panContainer = MakePanel(this, "panContainer", 0, 0, 862, 560, QStringLiteral("background: #D3D3D3;"));
    shpSfondo = MakePanel(panContainer, "shpSfondo", 10, 4, 842, 60,
                      QStringLiteral("background: white; border: 1px solid #A0A0A0; border-radius: 6px;"));
    cmdEsporta = MakeCommandPicture(shpSfondo, "cmdEsporta", 8, 4, 64, 52, QStringLiteral("Esporta archivio"),
                                    [this] { cmdEsportaClick(); });
    cmdGuida = MakeCommandPicture(shpSfondo, "cmdGuida", 700, 4, 64, 52, QStringLiteral("Guida"), [this] { cmdGuidaClick(); });
    cmdEsci = MakeCommandPicture(shpSfondo, "cmdEsci", 770, 4, 64, 52, QStringLiteral("Esci"), [this] { cmdEsciClick(); });

    m_model = new ExportGridModel(design, this);
    grdRecords = new QTableView(panContainer);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(10, 72, 842, 438);
    grdRecords->setModel(m_model);
    grdRecords->setItemDelegate(new ExportCellDelegate(grdRecords));
    // The archive that stops giving its records while the grid is shown: said once, and the grid
    // is no longer exported.
    connect(m_model, &ExportGridModel::archiveUnreadable, this, [this] {
        // An incomplete read was already told by FormShow, so only the first failure after a
        // complete read speaks. m_failure is updated so Esporta repeats this reason.
        if (!m_complete)
            return;
        m_complete = false;
        m_failure = m_model->grid().readFailure();
        PlainMessage(ArchiveFailureText(false, m_failure));
    });
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    // Fixed 21-pixel rows; the user cannot resize them.
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column i of the view is column i of the design, so the widths line up with the model.
    for (std::size_t i = 0; i < design.columns.size(); ++i)
        grdRecords->setColumnWidth(int(i), design.columns[i].gridWidth);

    shpInfo = MakePanel(panContainer, "shpInfo", 10, 518, 842, 34, QStringLiteral("background: #6A5ACD;"));
    panInfo = MakeStatusLine(shpInfo, "panInfo", 8, 4, 826, 26, ExportStatusText, QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));

    SetStatusHints(panInfo, {{cmdEsporta, ExportHint}, {cmdGuida, ExportGuideHint}, {cmdEsci, ExportExitHint}});
    // The pointer over the grid moves over its cells and its header, not over the grid itself.
    ClearHintsOnMouseMove(panInfo, {this, panContainer, grdRecords, grdRecords->viewport(), grdRecords->horizontalHeader()->viewport(),
                                    shpInfo, shpSfondo});
}

// The design's file name in the program folder.
QString TExportWindow::exportPath() const { return ProgramFolder() + m_design.fileName; }

void TExportWindow::FormShow()
{
    // The read result replaces the model's grid. Its completeness and failure are kept for
    // Esporta.
    ArchiveGrid read = ReadExportGrid(m_design, archivePath());
    m_model->setGrid(std::move(read.grid));
    m_complete = read.complete;
    m_failure = read.failure;
    if (!m_complete)
        PlainMessage(ArchiveFailureText(false, m_failure));
}

void TExportWindow::cmdEsportaClick()
{
    // An incomplete grid is never written; the same failure text as at show is repeated.
    if (!m_complete) {
        PlainMessage(ArchiveFailureText(false, m_failure));
        return;
    }
    // A negative answer abandons the export with nothing written.
    if (!QuestionDialog(ExportQuestion))
        return;
    const QString path = exportPath();
    QString why;
    // On failure, why carries the reason into the message.
    if (!WriteSpreadsheetFile(path, m_model->grid(), &why)) {
        PlainMessage(ExportFailureText(why));
        return;
    }
    // The offer to open comes only after a successful write.
    if (QuestionDialog(ExportDoneQuestion))
        ShellOpen(QuotedPath(path));
}

// The guide topic the window was created with.
void TExportWindow::cmdGuidaClick() { ShowGuide(this, m_guide); }
