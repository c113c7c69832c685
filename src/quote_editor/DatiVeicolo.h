#pragma once
// The transport data dialog of the quote editor: the transport dialog laid out for quotes;
// "Applica e chiudi" writes back only for the caller key "preventivi".
#include "documents/TransportDialog.h"

class TfrmDatiVeicolo : public TTransportDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr);

    QLabel *lblIstruzioni = nullptr;
    QLabel *imgSezione = nullptr;
};
