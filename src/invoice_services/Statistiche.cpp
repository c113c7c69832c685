#include "invoice_services/Statistiche.h"

TfrmStatistiche *frmStatistiche = nullptr;
