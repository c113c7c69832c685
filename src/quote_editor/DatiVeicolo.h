#pragma once
// The transport data dialog of the quote editor: the transport dialog laid out for quotes.
#include "documents/TransportDialog.h"

class TfrmDatiVeicolo : public TTransportDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr);

    QLabel *lblIstruzioni = nullptr;
    QLabel *imgSezione = nullptr;
};
