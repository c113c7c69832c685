/*
 * Shows the records of an archive in an editable grid and writes them, edits included, to an
 * export file in the program folder. ExportGridModel keeps each row as a QStringList and takes its
 * columns (header, width, read-only flag) from the ExportDesign. FormShow loads the rows with
 * ReadExportGrid and remembers whether the read was complete. cmdEsportaClick refuses to export an
 * incomplete grid, asks the user, writes the whole file from the model's current rows, and offers
 * to open the result. Status hints on the command pictures tell the user what each command does,
 * and moving over the backgrounds clears the hint.
 */
#include "common/ExportWindow.h"

#include "common/Dialogs.h"
#include "common/ListScan.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/WholeFile.h"
#include "shell/Guida.h"

#include <QHeaderView>

// ---------------------------------------------------------------------------------------------
// The grid

ExportGridModel::ExportGridModel(const ExportDesign &design, QObject *parent)
    : QAbstractTableModel(parent), m_design(design), m_rows(EmptyGridRows)
{
}

// The reset tells attached views to drop every index they hold before the rows are swapped; the
// vector is moved in, not copied.
void ExportGridModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString ExportGridModel::cell(int row, int column) const
{
    // An out-of-range row gives an empty text. QStringList::value also gives an empty text past a
    // row's end, so a short row shows blanks in its missing columns.
    if (row < 0 || row >= int(m_rows.size()))
        return QString();
    return m_rows[std::size_t(row)].value(column);
}

int ExportGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ExportGridModel::columnCount(const QModelIndex &parent) const
{
    // The column count comes from the design, not from the rows, which may hold fewer or more
    // entries than there are columns.
    return parent.isValid() ? 0 : int(m_design.columns.size());
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const
{
    // Display and edit roles give the same text, so an editor opens on what the cell shows.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return cell(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A read-only column is refused here through flags, not only by the view.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    QStringList &row = m_rows[std::size_t(index.row())];
    // A row shorter than the edited column is padded with empty texts first: a row of 2 entries
    // edited at column 4 grows to 5 entries.
    while (row.size() <= index.column())
        row << QString();
    row[index.column()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A read-only column stays selectable but never becomes editable.
    if (!m_design.columns[std::size_t(index.column())].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are given; the vertical header is hidden by the window
    // anyway.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QVariant();
    return m_design.columns[std::size_t(section)].gridHeader;
}

// ---------------------------------------------------------------------------------------------
// The window

namespace {

// The "#name" selector confines the style to this frame, so controls placed inside it keep their
// own look.
QFrame *Shape(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &style)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(x, y, w, h);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(f->objectName(), style));
    return f;
}

// Every command picture sits at y 8 in its group and measures 64 by 52; it shows a wrapped text
// caption and no picture.
QLabel *CommandPicture(QWidget *parent, const char *name, int x, const QString &text, std::function<void()> onClick)
{
    QLabel *l = MakePictureButton(parent, name, x, 8, 64, 52, QString(), std::move(onClick));
    l->setText(text);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: #00008B; font-family: Verdana; font-size: 9pt; "
                                    "border: 1px solid #B0C4DE; border-radius: 4px; background: #F5F8FF; }"));
    return l;
}

} // namespace

// The dialog has a fixed layout of 862 by 560; the grid, the command group and the status line are
// placed at absolute positions inside panContainer.
TExportWindow::TExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide)
    : TDialogForm(owner, design.caption, 862, 560), m_design(design), m_guide(guide)
{
    setStyleSheet(QStringLiteral("TExportWindow { background: #D3D3D3; }"));
    panContainer = Shape(this, "panContainer", 0, 0, 862, 560, QStringLiteral("background: #D3D3D3;"));
    shpSfondo = Shape(panContainer, "shpSfondo", 10, 4, 842, 60,
                      QStringLiteral("background: white; border: 1px solid #A0A0A0; border-radius: 6px;"));
    cmdEsporta = CommandPicture(shpSfondo, "cmdEsporta", 8, QStringLiteral("Esporta archivio"), [this] { cmdEsportaClick(); });
    cmdGuida = CommandPicture(shpSfondo, "cmdGuida", 700, QStringLiteral("Guida"), [this] { cmdGuidaClick(); });
    cmdEsci = CommandPicture(shpSfondo, "cmdEsci", 770, QStringLiteral("Esci"), [this] { cmdEsciClick(); });

    m_model = new ExportGridModel(design, this);
    grdRecords = new QTableView(panContainer);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(10, 72, 842, 438);
    grdRecords->setModel(m_model);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths follow the design's order, which is also the model's column order.
    for (std::size_t i = 0; i < design.columns.size(); ++i)
        grdRecords->setColumnWidth(int(i), design.columns[i].gridWidth);

    shpInfo = Shape(panContainer, "shpInfo", 10, 518, 842, 34, QStringLiteral("background: #6A5ACD;"));
    panInfo = MakeStatusLine(shpInfo, "panInfo", 8, 4, 826, 26, ExportStatusText, QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));

    SetStatusHint(cmdEsporta, panInfo, ExportHint);
    SetStatusHint(cmdGuida, panInfo, ExportGuideHint);
    SetStatusHint(cmdEsci, panInfo, ExportExitHint);
    // Moving the mouse over any of these surfaces empties panInfo, so a command's hint does not
    // linger once the pointer leaves the command.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(panContainer), static_cast<QWidget *>(grdRecords),
                       static_cast<QWidget *>(shpInfo), static_cast<QWidget *>(shpSfondo)})
        ClearHintOnMouseMove(w, panInfo);
}

QString TExportWindow::exportPath() const { return ProgramFolder() + m_design.fileName; }

void TExportWindow::FormShow()
{
    // The grid is read again each time FormShow runs, replacing any edits made in the grid before.
    ArchiveGrid grid = ReadExportGrid(m_design, archivePath());
    m_model->setRows(std::move(grid.rows));
    m_complete = grid.complete;
    // What could be read is still shown; an incomplete read only marks the grid so it cannot be
    // exported.
    if (!m_complete)
        PlainMessage(ArchiveAccessError);
}

void TExportWindow::cmdEsportaClick()
{
    // An incomplete grid is never exported, so a partial read cannot replace the export file.
    if (!m_complete) {
        PlainMessage(ArchiveAccessError);
        return;
    }
    if (!QuestionDialog(ExportQuestion))
        return;
    const QString path = exportPath();
    // The rows come from the model, so cell edits made in the grid are exported too.
    if (!WriteWholeFile(path, SpreadsheetExport(m_design, m_model->rows()))) {
        PlainMessage(ExportErrorMessage);
        return;
    }
    if (QuestionDialog(ExportDoneQuestion))
        ShellOpen(QLatin1Char('"') + path + QLatin1Char('"'));
}

// The guide topic is the one handed to the constructor.
void TExportWindow::cmdGuidaClick() { ShowGuide(this, m_guide); }
