#pragma once
// The invoice summary of the whole year the invoice editor hands it.
#include "invoice_services/SummaryWindow.h"

class TfrmRiepAnnuale : public TSummaryWindow
{
    Q_OBJECT
public:
    TfrmRiepAnnuale(QWidget *owner, const YearArchive &archive);
};
