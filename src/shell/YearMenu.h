#pragma once
// What the two year menus share: the year rule, the archive naming, and the window itself
// (year box, "Apri", logo link, guide and exit pictures, and the window it closes onto).
#include "common/Controls.h"
#include "common/data/DocumentRecord.h"
#include "shared_dialogs/data/GuideTexts.h"
#include "shared_dialogs/MenuForm.h"

class TDocumentEditor;

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

struct YearMenuDesign
{
    QString caption;
    QString heading;
    QString information;
    const char *yearBoxName;
    const char *openButtonName;
    int panelHeight;
};

class TYearMenuForm : public TMenuForm
{
    Q_OBJECT
public:
    TYearMenuForm(const YearMenuDesign &design, QWidget *parent);
    void FormShow() override;
    // Shows the window the menu closes onto (an editor or the chart, once "Apri" has named it;
    // otherwise the window shown on closing, the main menu as the start-up names it), then hides
    // the menu.
    void FormClose() override;
    void lnkWebClick();
    void imgGuidaClick();

    TEdit *yearBox = nullptr;
    QPushButton *openButton = nullptr;
    QLabel *lnkWeb = nullptr;
    QLabel *imgEmail = nullptr;
    QLabel *imgGuida = nullptr;
    QLabel *imgEsci = nullptr;
    QLabel *imgArea = nullptr;

protected:
    // The "Apri" rule: gives the accepted year, or warns and puts the focus back.
    std::optional<QString> takeYear();
    // "Apri" of an editor: the editor is handed the accepted year's archive of its kind (with
    // writeYear, the year it shows too: TDocumentEditor::takeYearArchive), its caption becomes
    // captionPrefix + year, and the menu closes onto it.
    void openEditorYear(TDocumentEditor *editor, const QString &captionPrefix, bool writeYear);
    // Closes the menu onto `next`.
    void closeOnto(QWidget *next);
    std::function<GuideTopic()> m_guide;

private:
    // The window the menu closes onto; none from each showing until "Apri" names one.
    QPointer<QWidget> m_next;
};
