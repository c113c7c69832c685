#pragma once
// The spreadsheet export of the supplier archive: the grid and "Fornitori.xls".
#include "registries/RegistryWindows.h"

class TfrmExpFornitori : public TRegistryExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpFornitori(QWidget *owner);
};
