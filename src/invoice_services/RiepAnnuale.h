#pragma once
// The invoice summary of the whole year open in the invoice editor.
#include "invoice_services/SummaryWindow.h"

class TfrmRiepAnnuale : public TSummaryWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget *owner);
};
