#include "registries/Fornitori.h"

TfrmFornitori *frmFornitori = nullptr;
