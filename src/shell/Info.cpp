/*
 * Builds the about dialog: a drawn banner, a description, and an e-mail icon and link. Both the
 * icon and the link call lnkWebClick, which recolours the link and hands the prepared mailto
 * command to TMisc::Open. Chiudi closes the form.
 */
#include "shell/Info.h"

#include "common/Controls.h"
#include "shared_dialogs/OpenURL.h"
#include "shared_dialogs/data/Pictures.h"

TfrmInfo::TfrmInfo(QWidget *owner) : TDialogForm(owner, QStringLiteral(" Informazioni su Velmora"), 480, 330)
{
    setObjectName(QStringLiteral("frmInfo"));
    imgLogo = MakeLabel(this, "imgLogo", 0, 0, 480, 110, QString());
    imgLogo->setPixmap(BannerPicture(480, 110, QStringLiteral("Velmora"), QStringLiteral("Preventivi, fatture proforma e magazzino")));
    QLabel *lblDescrizione = MakeLabel(this, "lblDescrizione", 24, 124, 432, 96,
                                       QStringLiteral("Velmora - versione 1.0\n\n"
                                                      "Gestione di clienti, fornitori e magazzino, emissione di preventivi e "
                                                      "fatture proforma per la piccola azienda."));
    lblDescrizione->setWordWrap(true);
    lblDescrizione->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MakeLabel(this, "lblScrivici", 24, 226, 432, 20, QStringLiteral("Per informazioni e assistenza scrivere a:"));
    // The icon and the link share one handler, so either of them opens the same mail command.
    imgEmail = MakePictureButton(this, "imgEmail", 24, 250, 28, 28, QString(), [this] { lnkWebClick(); });
    imgEmail->setPixmap(IconDrawing(IconPicture::Email, 28));
    lnkWeb = MakeLink(this, "lnkWeb", 60, 252, 260, 24, MakerEmail, [this] { lnkWebClick(); });
    QFont link(QStringLiteral("Tahoma"), 12);
    link.setUnderline(true);
    lnkWeb->setFont(link);
    btnChiudi = MakeButton(this, "btnChiudi", 346, 284, 110, 32, QStringLiteral("Chiudi"));
    connect(btnChiudi, &QPushButton::clicked, this, [this] { closeForm(); });
}

void TfrmInfo::lnkWebClick()
{
    // The link is recoloured dark blue first, to mark it as followed. Then the mail client is
    // asked to open a message whose subject and body AboutMailCommand fills in.
    lnkWeb->setStyleSheet(QStringLiteral("color: #00008B;"));
    TMisc::Open(AboutMailCommand());
}
