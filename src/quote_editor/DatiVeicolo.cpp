/*
 * Builds the vehicle data dialog on the transport dialog base: an instruction banner, the
 * transport drawing, six framed edits captioned from TransportCaptions, and the Annulla and
 * Applica e chiudi buttons. Every control sits at fixed coordinates, and wireControls is called
 * last, once all the controls exist.
 */
#include "quote_editor/DatiVeicolo.h"

#include "common/FormKit.h"
#include "shared_dialogs/data/Pictures.h"

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner) : TTransportDialog(owner)
{
    setObjectName(QStringLiteral("frmDatiVeicolo"));
    lblIstruzioni = MakeLabel(this, "lblIstruzioni", 0, 0, 654, 44,
                              QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per "
                                             "salvare le modifiche."));
    lblIstruzioni->setAlignment(Qt::AlignCenter);
    lblIstruzioni->setWordWrap(true);
    lblIstruzioni->setStyleSheet(QStringLiteral("background: #4682B4; color: white; font-family: Verdana; padding: 4px;"));
    // The lorry drawing of the transport data, the one the invoice's dialog shows.
    imgSezione = MakeLabel(this, "imgSezione", 16, 80, 153, 149, QString());
    imgSezione->setAlignment(Qt::AlignCenter);
    imgSezione->setStyleSheet(QStringLiteral("border: 1px solid #B0C4DE; background: #FFFFFF;"));
    imgSezione->setPixmap(AreaDrawing(AreaPicture::Trasporto, 146));

    // Each edit gets its caption 20 pixels above it and a fixed size of 220 by 22, so only the
    // name, position and length limit vary.
    auto field = [this](const char *name, int x, int y, int maxLength, const QString &caption) {
        MakeCaption(this, x, y - 20, 220, caption);
        return MakeFramedEdit(this, name, x, y, 220, 22, maxLength);
    };
    // Tab order is the creation order: the six edits of the table, then the two buttons.
    const QStringList &captions = TransportCaptions();
    // The captions are taken by index, so the order of TransportCaptions must match these six
    // edits.
    txtVeicolo = field("txtVeicolo", 190, 90, 50, captions.at(0));
    txtMarca = field("txtMarca", 420, 90, 50, captions.at(1));
    txtColore = field("txtColore", 190, 160, 50, captions.at(2));
    txtImmatricolazione = field("txtImmatricolazione", 420, 160, 30, captions.at(3));
    txtAlimentazione = field("txtAlimentazione", 190, 230, 50, captions.at(4));
    txtTarga = field("txtTarga", 420, 230, 30, captions.at(5));

    btnAnnulla = MakeButton(this, "btnAnnulla", 404, 316, 110, 30, QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, "btnApplica", 524, 316, 114, 30, QStringLiteral("Applica e chiudi"));
    wireControls(Qt::TabFocusReason);
}
