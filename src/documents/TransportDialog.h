#pragma once
// What the transport dialogs of the two editors share: six free texts copied in by the editor
// ("Altre informazioni"), an Enter ring over them, "Annulla", and "Applica e chiudi", which
// hands them back trimmed where the editor that opened the dialog said (onApply, given by
// TDocumentEditor::prepareTransportDialog). Nothing reaches the archive before "Salva". Each
// kind's dialog lays the controls out.
#include "common/data/DocumentRecord.h"
#include "common/Controls.h"
#include "common/Forms.h"

#include <QPushButton>
#include <QStringList>
#include <functional>

// The captions of the six transport edits in both dialogs, in the order of DocumentTransport.
const QStringList &TransportCaptions();

class TTransportDialog : public TDialogForm
{
    Q_OBJECT
public:
    explicit TTransportDialog(QWidget *owner);
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    // The six texts of the edits (as they stand) and the putting of texts into them.
    DocumentTransport transport() const;
    void setTransport(const DocumentTransport &t);

    // Given by the opener: where "Applica e chiudi" hands the trimmed texts.
    std::function<void(const DocumentTransport &)> onApply;

    TEdit *txtVeicolo = nullptr;          // "Destinazione merce:"
    TEdit *txtMarca = nullptr;            // "Vettore:"
    TEdit *txtColore = nullptr;           // "Aspetto esteriore dei beni:"
    TEdit *txtImmatricolazione = nullptr; // "Porto:"
    TEdit *txtAlimentazione = nullptr;    // "Causale del trasporto:"
    TEdit *txtTarga = nullptr;            // "Numero colli:"
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnApplica = nullptr;

protected:
    // Once the kind's dialog has made its controls: the Enter ring of the six edits (the next
    // edit takes the focus for the reason given) and the two buttons.
    void wireControls(Qt::FocusReason ringReason);
};
