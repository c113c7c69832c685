/*
 * Builds the splash dialog: a drawn banner, a line inviting a visit, and a web icon and link. Both
 * the icon and the link call lnkWebClick, which recolours the link dark blue and opens
 * MakerWebPage through TMisc::Open. Chiudi closes the dialog.
 */
#include "shell/Splash.h"

#include "common/Controls.h"
#include "shared_dialogs/OpenURL.h"
#include "shared_dialogs/data/Pictures.h"

TfrmSplash::TfrmSplash(QWidget *owner) : TDialogForm(owner, QStringLiteral(" Velmora - il software per la tua azienda"), 520, 330)
{
    setObjectName(QStringLiteral("frmSplash"));
    imgLogo = MakeLabel(this, "imgLogo", 0, 0, 520, 200, QString());
    imgLogo->setPixmap(BannerPicture(520, 200, QStringLiteral("Velmora"), QStringLiteral("Clienti, magazzino, preventivi e fatture")));
    QLabel *lblVisita = MakeLabel(this, "lblVisita", 24, 214, 472, 20, QStringLiteral("Novità, aggiornamenti e assistenza sul sito:"));
    lblVisita->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The icon and the link share one handler, so either of them opens the page.
    imgWeb = MakePictureButton(this, "imgWeb", 24, 240, 28, 28, QString(), [this] { lnkWebClick(); });
    imgWeb->setPixmap(IconDrawing(IconPicture::Web, 28));
    lnkWeb = MakeLink(this, "lnkWeb", 60, 242, 300, 24, MakerWebPage, [this] { lnkWebClick(); });
    QFont link(QStringLiteral("Tahoma"), 12);
    link.setUnderline(true);
    lnkWeb->setFont(link);
    btnChiudi = MakeButton(this, "btnChiudi", 386, 284, 110, 32, QStringLiteral("Chiudi"));
    connect(btnChiudi, &QPushButton::clicked, this, [this] { closeForm(); });
}

void TfrmSplash::lnkWebClick()
{
    // Unlike the about box's mail command, the page address is passed as it stands, without
    // quotes.
    lnkWeb->setStyleSheet(QStringLiteral("color: #00008B;"));
    TMisc::Open(MakerWebPage);
}
