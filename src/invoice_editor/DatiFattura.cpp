/*
 * Builds the invoice editor's transport data dialog. A gradient-backed panel holds an instruction
 * strip, a framed transport drawing, six captioned edits in two columns and a strip with two
 * buttons. The captions are taken in order from TransportCaptions. Each edit comes from addField,
 * which pairs it with a label above it and a focus frame. After the controls are wired, the
 * constructor fixes the tab order through the edits and on to Annulla and Applica.
 */
#include "invoice_editor/DatiFattura.h"

#include "common/FormKit.h"
#include "shared_dialogs/data/Pictures.h"

TfrmDatiFattura::TfrmDatiFattura(QWidget *owner) : TTransportDialog(owner)
{
    setObjectName(QStringLiteral("frmDatiFattura"));
    setStyleSheet(QStringLiteral("TfrmDatiFattura { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #4682B4, stop:1 #FFFFFF); }"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(16, 18, 622, 327);

    auto *header = new QFrame(panel);
    header->setObjectName(QStringLiteral("shpIstruzioni"));
    header->setGeometry(16, 18, 590, 31);
    header->setStyleSheet(QStringLiteral("background-color: #CEDBE9;"));
    // The instruction label is a sibling of the header frame, not its child. It is created after
    // the frame so that it stacks above it, and the drawing and the buttons are placed over their
    // frames the same way.
    MakeLabel(panel, "lblIstruzioni", 24, 25, 580, 20,
              QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."));

    auto *picture = new QFrame(panel);
    picture->setObjectName(QStringLiteral("shpSezione"));
    picture->setGeometry(16, 68, 169, 163);
    picture->setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
    QLabel *drawing = MakeLabel(panel, "imgSezione", 24, 74, 153, 149, QString());
    drawing->setAlignment(Qt::AlignCenter);
    drawing->setPixmap(AreaDrawing(AreaPicture::Trasporto, 146));

    // Two columns of three: destination and carrier, appearance and carriage, reason and packages.
    const QStringList &captions = TransportCaptions();
    // TransportCaptions must hold at least six entries, because indexes 0 to 5 are read with at().
    txtVeicolo = addField(panel, "txtVeicolo", captions.at(0), 200, 93, 50);
    txtMarca = addField(panel, "txtMarca", captions.at(1), 414, 93, 50);
    txtColore = addField(panel, "txtColore", captions.at(2), 200, 145, 50);
    txtImmatricolazione = addField(panel, "txtImmatricolazione", captions.at(3), 414, 145, 30);
    txtAlimentazione = addField(panel, "txtAlimentazione", captions.at(4), 200, 201, 50);
    txtTarga = addField(panel, "txtTarga", captions.at(5), 414, 201, 30);

    auto *footer = new QFrame(panel);
    footer->setObjectName(QStringLiteral("shpPulsanti"));
    footer->setGeometry(16, 250, 590, 58);
    footer->setStyleSheet(QStringLiteral("background-color: #CEDBE9;"));
    btnAnnulla = MakeButton(panel, "btnAnnulla", 308, 263, 138, 32, QStringLiteral("Annulla"));
    btnApplica = MakeButton(panel, "btnApplica", 456, 263, 138, 32, QStringLiteral("Applica e chiudi"));
    btnAnnulla->setCursor(Qt::PointingHandCursor);
    btnApplica->setCursor(Qt::PointingHandCursor);

    // Enter walks the ring of the six edits and never reaches the buttons.
    wireControls(Qt::OtherFocusReason);
    // The tab chain runs past txtTarga to the two buttons, so Tab still reaches them even though
    // Enter only cycles the edits.
    QWidget::setTabOrder(txtVeicolo, txtMarca);
    QWidget::setTabOrder(txtMarca, txtColore);
    QWidget::setTabOrder(txtColore, txtImmatricolazione);
    QWidget::setTabOrder(txtImmatricolazione, txtAlimentazione);
    QWidget::setTabOrder(txtAlimentazione, txtTarga);
    QWidget::setTabOrder(txtTarga, btnAnnulla);
    QWidget::setTabOrder(btnAnnulla, btnApplica);
}

TEdit *TfrmDatiFattura::addField(QWidget *panel, const char *name, const QString &caption, int x,
                                 int y, int maxLength)
{
    // The label's object name is "lbl" followed by the edit's name minus its first three
    // characters, so txtMarca gives lblMarca. The name therefore needs at least three characters.
    // The label sits 20 pixels above the edit and has the same 192-pixel width.
    QLabel *label = MakeLabel(panel, (QByteArray("lbl") + (name + 3)).constData(), x, y - 20, 192, 18, caption);
    label->setStyleSheet(QStringLiteral("color: #00008B;"));
    TEdit *edit = MakeEdit(panel, name, x, y, 192, 22, maxLength);
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    edit->setFont(font);
    AddFocusFrame(edit, 4);
    return edit;
}
