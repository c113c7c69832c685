#pragma once
// The card pages of the customer and supplier cards: their titles and 24 rows, from the texts
// the card shows (saved or not), each trimmed; joined values are not trimmed again.
#include "archive_windows/data/CardPage.h"

CardPageData CustomerCardPage(const CardFieldText &fieldText);
CardPageData SupplierCardPage(const CardFieldText &fieldText);
