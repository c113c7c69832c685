#pragma once
// The list and export windows of the customer and supplier archives, one implementation for
// both: the search ("Trova"), the cards to contact again and the spreadsheet export. Each reads
// its archive in the program folder ("Clienti.pro", "Fornitori.pro"); a search and a re-contact
// list hand the picked card where the window that opened them said (a search opened with
// nowhere to hand it offers no pick). A registry's window gives only its texts, archive, list or export design.
#include "archive_windows/ExportWindow.h"
#include "archive_windows/ListWindow.h"

#include <vector>

// The ten criteria of each search, in the order of its design's search fields.
const std::vector<SearchCriterion> &CustomerSearchCriteria();
const std::vector<SearchCriterion> &SupplierSearchCriteria();

class TRegistrySearchWindow : public TSearchWindow
{
    Q_OBJECT
public:
    TRegistrySearchWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                          const std::vector<SearchCriterion> &criteria, const QString &fileName);
    QString archivePath() const override;
    // "Il presente riepilogo contiene N schede."
    QString countText(int lines) const override;

private:
    QString m_fileName;
};

// The cards flagged to be contacted again, listed as soon as the window is shown; a pick is
// handed to the registry's card window that opened it.
class TRecontactWindow : public TListWindow
{
    Q_OBJECT
public:
    TRecontactWindow(QWidget *owner, const QString &caption, const ListDesign &design, const QString &fileName);
    QString archivePath() const override;
    // Fills the list and puts the focus in txtTrova.
    void FormShow() override;

private:
    QString m_fileName;
};

class TRegistryExportWindow : public TExportWindow
{
    Q_OBJECT
public:
    TRegistryExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide, const QString &fileName);
    QString archivePath() const override;

private:
    QString m_fileName;
};
