#pragma once
// What a pick in the customer or supplier search hands to the window that opened it, chosen by
// that window's caller key: the whole card back onto its own card window ("clienti",
// "fornitori"), the customer block of the quote or invoice editor ("preventivi", "fatture"), or
// the supplier fields of the product card ("magazzino"). Any other key, an editor's item-row key
// among them, writes nothing.
#include "common/data/CallerKey.h"
#include "common/data/DocumentRecord.h"
#include "common/data/Record.h"

#include <QString>
#include <utility>
#include <vector>

enum class RegistryPick { Nothing, Card, CustomerBlock, ProductSupplier };

// The customer search serves the customer card and the two editors' customer blocks.
RegistryPick CustomerPick(const CallerKey &key);
// The supplier search serves the supplier card and the product card.
RegistryPick SupplierPick(const CallerKey &key);

// An editor's customer block from a customer card, every field trimmed: the name line is the
// company name, the surname and the first name joined by one blank each, the whole trimmed at
// both ends only (an empty surname between the other two leaves two blanks).
DocumentCustomer DocumentCustomerOf(const Record &customer);

// Texts for a window's controls by the field names of its record.
using FieldTexts = std::vector<std::pair<QString, QString>>;
// The product card's supplier fields from a supplier card, trimmed: "Fornitore" the company
// name, "Recapiti" the preferred contact, "Ordine" the way goods are ordered.
FieldTexts ProductSupplierOf(const Record &supplier);
