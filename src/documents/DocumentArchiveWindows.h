#pragma once
// The archive windows of quotes and invoices, one implementation for both kinds: the search
// of a year archive, the list of the flagged documents (pending quotes, unpaid invoices) and
// the spreadsheet export. The editor of the kind opens each as its owner; the window reads the
// year archive open in that editor (lblFile) and hands a picked document back to it, which
// shows it with its record number. A kind's window gives only its kind, texts and list or
// export design.
#include "common/data/CallerKey.h"
#include "archive_windows/ExportWindow.h"
#include "archive_windows/ListWindow.h"
#include "documents/DocumentEditor.h"

#include <vector>

// The ten criteria of the document searches (the quote import's too), in the order of the
// design's search fields; only the number's caption differs between the kinds.
std::vector<SearchCriterion> DocumentSearchCriteria(const QString &numberCaption);

// The document editor of the kind that opens a window as the window's owner; nullptr for any
// other owner.
const TDocumentEditor *OpeningEditor(const QWidget *owner, DocumentKind kind);
// The trimmed path of the year archive open in an editor (empty without an editor).
QString EditorArchivePath(const TDocumentEditor *editor);

class TDocumentSearchWindow : public TSearchWindow
{
    Q_OBJECT
public:
    TDocumentSearchWindow(QWidget *owner, DocumentKind kind, const QString &caption, const ListDesign &design,
                          const QString &numberCaption);
    QString archivePath() const override;

protected:
    // Only the key of the kind's editor ("preventivi", "fatture") picks.
    bool picks() const override;

private:
    DocumentKind m_kind;
    const TDocumentEditor *m_editor;
};

// The flagged documents, listed as soon as the window is shown.
class TDocumentListWindow : public TListWindow
{
    Q_OBJECT
public:
    TDocumentListWindow(QWidget *owner, DocumentKind kind, const QString &caption, const ListDesign &design);
    QString archivePath() const override;
    // Fills the list and puts the focus in txtTrova.
    void FormShow() override;

private:
    const TDocumentEditor *m_editor;
};

class TDocumentExportWindow : public TExportWindow
{
    Q_OBJECT
public:
    TDocumentExportWindow(QWidget *owner, DocumentKind kind, const ExportDesign &design, const GuideTopic &guide);
    QString archivePath() const override;

private:
    const TDocumentEditor *m_editor;
};
