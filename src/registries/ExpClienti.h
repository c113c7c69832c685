#pragma once
// The spreadsheet export of the customer archive: the grid and "Clienti.xls".
#include "registries/RegistryWindows.h"

class TfrmExpClienti : public TRegistryExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner);
};
