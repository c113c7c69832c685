#pragma once
// What the two year menus share: the year rule, the archive naming, and the window itself
// (year box, "Apri", logo link, guide and exit pictures, the close dispatch on lblMemory).
#include "common/Controls.h"
#include "common/data/DocumentRecord.h"
#include "shared_dialogs/data/GuideTexts.h"
#include "shared_dialogs/MenuForm.h"

class TDocumentEditor;

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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
    // By the trimmed lblMemory: shows the window it names, then hides the menu.
    void FormClose() override;
    void lnkWebClick();
    void imgGuidaClick();

    TEdit *yearBox = nullptr;
    QPushButton *openButton = nullptr;
    QLabel *lblMemory = nullptr;
    QLabel *lnkWeb = nullptr;
    QLabel *imgEmail = nullptr;
    QLabel *imgGuida = nullptr;
    QLabel *imgEsci = nullptr;
    QLabel *imgArea = nullptr;

protected:
    // The "Apri" rule: gives the accepted year, or warns and puts the focus back.
    std::optional<QString> takeYear();
    // "Apri" of an editor: the accepted year's archive of the editor's kind goes into its lblFile
    // (and, with writeYear, the year into its lblAnno), its caption becomes captionPrefix + year,
    // and the menu closes onto it.
    void openEditorYear(TDocumentEditor *editor, const QString &captionPrefix, bool writeYear);
    // The windows lblMemory can name; "avvio" is always there and names the window shown on
    // closing (the main menu, as the start-up names it).
    std::vector<std::pair<QString, std::function<QWidget *()>>> m_targets;
    std::function<GuideTopic()> m_guide;
};
