#pragma once
// The spreadsheet export windows: the grid of every record of an archive, filled when the
// window is shown, and the file written from it on request. A window is made of data: its
// ExportDesign (grid columns, file columns, file and sheet name, caption), the archive it
// reads and its guide page.
//
// The grid holds no record: its rows are read from the archive as they come on screen, and the
// file is written as the archive is read again, a block at a time, all-or-nothing
// (WriteSpreadsheetFile): a failure, a failed read of the archive included, shows
// ExportErrorMessage with its cause (ExportFailureText) and leaves an earlier file whole. An
// archive that cannot be opened when the window is shown gives ArchiveAccessError with its cause
// and the empty rows; such a grid is not exported, so no file passes off part of an archive as
// the whole of it.
#include "common/Controls.h"
#include "common/Forms.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "shared_dialogs/data/GuideTexts.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QLabel>
#include <QTableView>

// The grid on screen: the header of each design column over an ExportGrid; cells of the columns
// that are not read-only can be edited, and the export writes what the grid holds.
class ExportGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Starts with the empty design rows.
    explicit ExportGridModel(const ExportDesign &design, QObject *parent = nullptr);
    void setGrid(ExportGrid grid);
    const ExportGrid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Once per grid, after the cells asked for: records the archive no longer gives are shown
    // empty (sent through the event loop, never while the view paints).
    void archiveUnreadable();

private:
    const ExportDesign &m_design;
    ExportGrid m_grid;
    mutable bool m_toldUnreadable = false;
};

// The status hints of the three command pictures.
inline const QString ExportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
inline const QString ExportGuideHint = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
inline const QString ExportExitHint = QStringLiteral("Esci da questo ambiente di lavoro.");
inline const QString ExportStatusText = QStringLiteral("Esportazione archivio in Microsoft Excel.");

class TExportWindow : public TDialogForm
{
    Q_OBJECT
public:
    // 862 x 560, centred, the design's caption.
    TExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide);

    const ExportDesign &design() const { return m_design; }
    // The full path of the archive the grid is filled from (trimmed).
    virtual QString archivePath() const = 0;
    // ProgramFolder + the design's file name.
    QString exportPath() const;

    // Shown: the grid over the archive's records (EmptyGridRows empty rows for an archive
    // without records).
    void FormShow() override;
    // ExportQuestion; then the file written whole from the grid; ExportDoneQuestion, and the
    // file opened unless the answer is No.
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick() { closeForm(); }

    ExportGridModel *gridModel() const { return m_model; }

    QFrame *panContainer = nullptr;
    QTableView *grdRecords = nullptr;
    QLabel *cmdEsporta = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;
    QFrame *shpSfondo = nullptr, *shpInfo = nullptr;
    QLabel *panInfo = nullptr;

private:
    const ExportDesign &m_design;
    GuideTopic m_guide;
    ExportGridModel *m_model = nullptr;
    bool m_complete = true; // the grid holds the whole archive, every row read so far
    QString m_failure;      // when not: why the archive could not be read, when known
};
