#pragma once
// What the warehouse's list windows share: the product file, the ten criteria of the product
// search (the search window and the import dialog), and the pick that brings a product onto
// the product card.
#include "common/ListWindow.h"
#include "common/data/Record.h"

#include <QString>
#include <vector>

// "Magazzino.pro" in the program folder.
QString ProductArchivePath();

// The ten criteria, in the order of ProductSearchFields.
const std::vector<SearchCriterion> &ProductSearchCriteria();

// Brings a product picked from a list onto the product card: every field loaded into its control
// and its record number shown. With no product card open nothing is written. True when it was
// shown.
bool ShowProductOnCard(const Record &product, int number);
