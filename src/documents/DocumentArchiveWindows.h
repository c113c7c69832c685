#pragma once
// The archive windows of quotes and invoices, one implementation for both kinds: the search
// of a year archive, the list of the flagged documents (pending quotes, unpaid invoices) and
// the spreadsheet export. The editor of the kind opens each, handing it the year archive
// open in it (an archive of the other kind gives the window nothing to read) and, to the
// search and the list, where a picked document goes: back onto the editor, which shows it with
// its record number. A kind's window gives only its kind, texts and list or
// export design.
#include "common/data/DocumentRecord.h"
#include "archive_windows/ExportWindow.h"
#include "archive_windows/ListWindow.h"

#include <vector>

// The ten criteria of the document searches (the quote import's too), in the order of the
// design's search fields; only the number's caption differs between the kinds.
std::vector<SearchCriterion> DocumentSearchCriteria(const QString &numberCaption);

class TDocumentSearchWindow : public TSearchWindow
{
    Q_OBJECT
public:
    TDocumentSearchWindow(QWidget *owner, DocumentKind kind, const YearArchive &archive, const QString &caption,
                          const ListDesign &design, const QString &numberCaption);
    QString archivePath() const override { return m_archivePath; }

private:
    QString m_archivePath;
};

// The flagged documents, listed as soon as the window is shown.
class TDocumentListWindow : public TListWindow
{
    Q_OBJECT
public:
    TDocumentListWindow(QWidget *owner, DocumentKind kind, const YearArchive &archive, const QString &caption,
                        const ListDesign &design);
    QString archivePath() const override { return m_archivePath; }
    // Fills the list and puts the focus in txtTrova.
    void FormShow() override;

private:
    QString m_archivePath;
};

class TDocumentExportWindow : public TExportWindow
{
    Q_OBJECT
public:
    TDocumentExportWindow(QWidget *owner, DocumentKind kind, const YearArchive &archive, const ExportDesign &design,
                          const GuideTopic &guide);
    QString archivePath() const override { return m_archivePath; }

private:
    QString m_archivePath;
};
