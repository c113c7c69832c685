#pragma once
// The invoice summary of one quarter, chosen first, of the year the invoice editor hands it.
#include "invoice_services/SummaryWindow.h"

class TfrmRiepTrimestrale : public TSummaryWindow
{
    Q_OBJECT
public:
    TfrmRiepTrimestrale(QWidget *owner, const YearArchive &archive);
};
