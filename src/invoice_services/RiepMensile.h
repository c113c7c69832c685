#pragma once
// The invoice summary of one month, chosen first, of the year open in the invoice editor.
#include "invoice_services/SummaryWindow.h"

class TfrmRiepMensile : public TSummaryWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget *owner);
};
