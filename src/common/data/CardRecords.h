#pragma once
// The card records: customers ("Clienti.pro"), suppliers ("Fornitori.pro") and products
// ("Magazzino.pro"). Each layout is its field table; the offsets follow from the order.
#include "common/data/Record.h"

const RecordLayout &CustomerLayout(); // TSchedaCliente, 3151 bytes, 38 fields
const RecordLayout &SupplierLayout(); // TSchedaFornitore, 3643 bytes, 30 fields
const RecordLayout &ProductLayout();  // TSchedaArticolo, 4874 bytes, 32 fields

inline const QString CustomerFileName = QStringLiteral("Clienti.pro");
inline const QString SupplierFileName = QStringLiteral("Fornitori.pro");
inline const QString ProductFileName = QStringLiteral("Magazzino.pro");
