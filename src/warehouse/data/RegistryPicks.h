#pragma once
// What a pick in the customer or supplier search writes into a window that opened it, other than
// the card of its own registry (which takes the whole card): the customer block of the quote or
// invoice editor, the supplier fields of the product card.
#include "common/data/DocumentRecord.h"
#include "common/data/Record.h"

#include <QString>
#include <utility>
#include <vector>

// An editor's customer block from a customer card, every field trimmed: the name line is the
// company name, the surname and the first name joined by one blank each, the whole trimmed at
// both ends only (an empty surname between the other two leaves two blanks).
DocumentCustomer DocumentCustomerOf(const Record &customer);

// Texts for a window's controls by the field names of its record.
using FieldTexts = std::vector<std::pair<QString, QString>>;
// The product card's supplier fields from a supplier card, trimmed: "Fornitore" the company
// name, "Recapiti" the preferred contact, "Ordine" the way goods are ordered.
FieldTexts ProductSupplierOf(const Record &supplier);
