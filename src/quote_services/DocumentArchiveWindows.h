#pragma once
// The archive windows of quotes and invoices, one implementation for both kinds: the search
// of a year archive, the list of the flagged documents (pending quotes, unpaid invoices) and
// the spreadsheet export. Each reads the year archive open in its editor (lblFile) and brings
// a picked document onto that editor with ShowDocumentRecord, its record number shown. A
// kind's window gives only its texts, its list design and its editor.
#include "common/ExportWindow.h"
#include "common/ListWindow.h"
#include "quote_editor/DocumentEditor.h"

#include <vector>

// The ten criteria of the document searches (the quote import's too), in the order of the
// design's search fields; only the number's caption differs between the kinds.
std::vector<SearchCriterion> DocumentSearchCriteria(const QString &numberCaption);

class TDocumentSearchWindow : public TSearchWindow
{
    Q_OBJECT
public:
    // callerKey: the key the editor writes into lblMemory ("preventivi", "fatture"); a pick
    // with any other key loads nothing.
    TDocumentSearchWindow(QWidget *owner, const QString &caption, const ListDesign &design, const QString &numberCaption,
                          const QString &callerKey, TDocumentEditor *editor);
    QString archivePath() const override;

protected:
    bool picks() const override;
    void pickRecord(const Record &record, int number) override;

private:
    QString m_callerKey;
    TDocumentEditor *m_editor;
};

// The flagged documents, listed as soon as the window is shown.
class TDocumentListWindow : public TListWindow
{
    Q_OBJECT
public:
    TDocumentListWindow(QWidget *owner, const QString &caption, const ListDesign &design, TDocumentEditor *editor);
    QString archivePath() const override;
    // Fills the list and puts the focus in txtTrova.
    void FormShow() override;

protected:
    void pickRecord(const Record &record, int number) override;

private:
    TDocumentEditor *m_editor;
};

class TDocumentExportWindow : public TExportWindow
{
    Q_OBJECT
public:
    TDocumentExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide, TDocumentEditor *editor);
    QString archivePath() const override;

private:
    TDocumentEditor *m_editor;
};

// Creates a window with the editor as owner, shows it modally and destroys it; the caller key,
// when given, goes into its lblMemory first.
template <class Window> void RunArchiveWindow(QWidget *editor, const QString &callerKey = QString())
{
    Window window(editor);
    if constexpr (std::is_base_of_v<TSearchWindow, Window>)
        window.lblMemory->setText(callerKey);
    ShowModal(&window);
}
