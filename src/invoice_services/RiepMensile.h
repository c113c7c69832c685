#pragma once
// The invoice summary of one month, chosen first, of the year the invoice editor hands it.
#include "invoice_services/SummaryWindow.h"

class TfrmRiepMensile : public TSummaryWindow
{
    Q_OBJECT
public:
    TfrmRiepMensile(QWidget *owner, const YearArchive &archive);
};
