#pragma once
// What the quote's print, preview and PDF windows share: the quote page template, the logo
// loaded when the window is shown, the explanation panel and the two buttons.
#include "common/Forms.h"
#include "report/Report.h"

#include <QImage>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

class TQuoteOutputForm : public TDialogForm
{
    Q_OBJECT
public:
    // owner: the quote editor, whose controls the page is filled from.
    TQuoteOutputForm(QWidget *owner, const QString &caption, int width, int height, const QString &actionText,
                     int actionWidth);

    void FormShow() override;
    void btnAnnullaClick() { closeForm(); }
    virtual void btnStampaClick() = 0;

    Report &repDocumento() { return *m_report; }
    // The picture printed in the logo box.
    const QImage &logo() const { return m_logo; }

    QFrame *shpSfondo = nullptr;
    QLabel *imgLogo = nullptr; // hidden: the logo of the page
    QLabel *imgTemp = nullptr; // hidden: the built-in logo
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;

protected:
    // Fills the page from the editor's controls as they are now.
    void fillPage();
    // A heading, a sentence, a coloured bar and an instruction in the panel.
    void explain(const QString &heading, const QString &sentence, const QColor &bar, const QString &instruction);
    // Shows why an output failed; the window stays open.
    static void reportFailure(const QString &what, const QString &why);

private:
    std::unique_ptr<Report> m_report;
    QImage m_logo;
};
