#include "quote_services/QuoteOutputForm.h"

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "quote_editor/Preventivi.h"
#include "quote_services/QuotePage.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>

TQuoteOutputForm::TQuoteOutputForm(QWidget *owner, const QString &caption, int width, int height,
                                   const QString &actionText, int actionWidth)
    : TDialogForm(owner, caption, width, height), m_report(BuildQuotePage()), m_logo(DefaultLogoPicture())
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(0x46, 0x82, 0xB4)); // steel blue
    gradient.setColorAt(1, Qt::white);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, gradient);
    setPalette(pal);
    setAutoFillBackground(true);

    const int buttonTop = height - 18 - 28;
    shpSfondo = new QFrame(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(18, 18, width - 36, buttonTop - 18 - 10);
    shpSfondo->setStyleSheet(QStringLiteral("QFrame#shpSfondo { background: white; border: 1px solid #9AAFC4; }"));

    imgTemp = MakeHiddenLabel(this, "imgTemp");
    imgTemp->setPixmap(QPixmap::fromImage(m_logo));
    imgLogo = MakeHiddenLabel(this, "imgLogo");
    imgLogo->setPixmap(QPixmap::fromImage(m_logo));

    btnAnnulla = MakeButton(this, "btnAnnulla", 18, buttonTop, actionWidth, 28, QStringLiteral("Annulla"));
    btnStampa = MakeButton(this, "btnStampa", width - 18 - actionWidth, buttonTop, actionWidth, 28, actionText);
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFont(QFont(QStringLiteral("Verdana"), 9));
        b->setCursor(Qt::PointingHandCursor);
    }
    setTabOrder(btnAnnulla, btnStampa);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

void TQuoteOutputForm::FormShow()
{
    // Read once per showing; a missing or unreadable "Logo.bmp" gives the built-in picture.
    m_logo = LoadDocumentLogo();
    imgLogo->setPixmap(QPixmap::fromImage(m_logo));
}

void TQuoteOutputForm::fillPage()
{
    const QWidget *editor = parentWidget() ? parentWidget() : frmPreventivi;
    FillQuotePage(*m_report, ReadQuotePageData(editor), m_logo);
}

void TQuoteOutputForm::explain(const QString &heading, const QString &sentence, const QColor &bar,
                               const QString &instruction)
{
    const int w = shpSfondo->width();
    auto *title = MakeLabel(shpSfondo, "icoInf01", 14, 10, w - 28, 24, heading);
    title->setStyleSheet(QStringLiteral("font: bold 12pt 'Verdana'; color: #1F4E79;"));
    auto *text = MakeLabel(shpSfondo, "lblInfo01", 14, 38, w - 28, 58, sentence);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *line = new QFrame(shpSfondo);
    line->setObjectName(QStringLiteral("shpSepara"));
    line->setGeometry(14, 102, w - 28, 6);
    line->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 white);")
                            .arg(bar.name()));
    auto *hint = MakeLabel(shpSfondo, "icoInf02", 14, 116, w - 28, shpSfondo->height() - 126, instruction);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TQuoteOutputForm::reportFailure(const QString &what, const QString &why)
{
    NoticeDialog(NoticeKind::Error, QStringLiteral("Attenzione: ") + what + QStringLiteral("\n\n") + why);
}
