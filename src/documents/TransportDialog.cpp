/*
 * Provides the common base for the transport dialogs of both editors. The constructor sets only
 * the caption and the size. The subclass must create the six edits and two buttons and then call
 * wireControls, because the connections and the Enter ring use those pointers. The editor loads
 * its texts with setTransport, and "Applica" reads them back through transport(), trims them,
 * passes them to onApply and closes.
 */
#include "documents/TransportDialog.h"

#include "common/FormKit.h"

const QStringList &TransportCaptions()
{
    // This order matches both DocumentTransport and the edit order used by transport(),
    // setTransport and the Enter ring.
    static const QStringList captions{QStringLiteral("Destinazione merce:"), QStringLiteral("Vettore:"),
                                      QStringLiteral("Aspetto esteriore dei beni:"), QStringLiteral("Porto:"),
                                      QStringLiteral("Causale del trasporto:"), QStringLiteral("Numero colli:")};
    return captions;
}

TTransportDialog::TTransportDialog(QWidget *owner)
    : TDialogForm(owner, QStringLiteral(" Altre informazioni"), 654, 363)
{
}

void TTransportDialog::wireControls(Qt::FocusReason ringReason)
{
    WireEnterRing({txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga}, ringReason);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
}

// Each showing starts in the first edit.
void TTransportDialog::FormShow() { txtVeicolo->setFocus(Qt::OtherFocusReason); }

DocumentTransport TTransportDialog::transport() const
{
    return {txtVeicolo->text(),          txtMarca->text(),         txtColore->text(),
            txtImmatricolazione->text(), txtAlimentazione->text(), txtTarga->text()};
}

void TTransportDialog::setTransport(const DocumentTransport &t)
{
    txtVeicolo->setText(t.veicolo);
    txtMarca->setText(t.marca);
    txtColore->setText(t.colore);
    txtImmatricolazione->setText(t.immatricolazione);
    txtAlimentazione->setText(t.alimentazione);
    txtTarga->setText(t.targa);
}

void TTransportDialog::btnApplicaClick()
{
    // If no opener set onApply, the texts are dropped and the dialog still closes.
    if (onApply)
        onApply(TrimmedTransport(transport()));
    closeForm();
}

void TTransportDialog::btnAnnullaClick() { closeForm(); }
