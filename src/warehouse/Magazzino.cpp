#include "warehouse/Magazzino.h"

TfrmMagazzino *frmMagazzino = nullptr;
