#include "registries/Clienti.h"

TfrmClienti *frmClienti = nullptr;
