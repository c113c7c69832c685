/*
 * Builds the fixed-size guide window: a banner, a red title, a read-only wrapping text area, and a
 * PDF picture and link that both call lnkWebClick. ShowGuide owns the window through a unique_ptr,
 * fills in the title and text before the modal show, and destroys the window when the show
 * returns.
 */
#include "shared_dialogs/Guida.h"

#include "common/Controls.h"
#include "shared_dialogs/OpenURL.h"
#include "shared_dialogs/data/Pictures.h"

#include <memory>

TfrmGuida::TfrmGuida(QWidget *owner) : TDialogForm(owner, QStringLiteral(" Guida all'utilizzo del software"), 670, 572)
{
    setObjectName(QStringLiteral("frmGuida"));
    imgLogo = MakeLabel(this, "imgLogo", 0, 0, 670, 84, QString());
    imgLogo->setPixmap(BannerPicture(670, 84, QStringLiteral("Velmora"), QStringLiteral("Guida all'utilizzo del software")));
    lblTitolo = MakeLabel(this, "lblTitolo", 20, 96, 630, 32, QStringLiteral("Argomento della guida."));
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setGeometry(20, 136, 630, 370);
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    // The picture and the link run the same handler, so either one opens the PDF guide.
    imgPDF = MakePictureButton(this, "imgPDF", 20, 520, 32, 32, QString(), [this] { lnkWebClick(); });
    imgPDF->setPixmap(IconDrawing(IconPicture::Pdf, 32));
    lnkWeb = MakeLink(this, "lnkWeb", 60, 524, 340, 26, QStringLiteral("Visualizza guida in formato PDF"), [this] { lnkWebClick(); });
    QFont link(QStringLiteral("Tahoma"), 14);
    link.setUnderline(true);
    lnkWeb->setFont(link);
    btnChiudi = MakeButton(this, "btnChiudi", 530, 520, 120, 34, QStringLiteral("Chiudi"));
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TfrmGuida::btnChiudiClick() { closeForm(); }

void TfrmGuida::lnkWebClick()
{
    // The link turns dark blue on its first click and stays that colour for as long as the window
    // lives.
    lnkWeb->setStyleSheet(QStringLiteral("color: #00008B;"));
    TMisc::Open(GuidePdfCommand());
}

void ShowGuide(QWidget *owner, const GuideTopic &topic)
{
    auto dlg = std::make_unique<TfrmGuida>(owner);
    dlg->lblTitolo->setText(topic.title);
    dlg->txtGuida->setPlainText(topic.text);
    ShowModal(dlg.get());
}
