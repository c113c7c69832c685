#pragma once
// The invoice summary of one quarter, chosen first, of the year open in the invoice editor.
#include "invoice_services/SummaryWindow.h"

class TfrmRiepTrimestrale : public TSummaryWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget *owner);
};
