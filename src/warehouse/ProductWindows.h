#pragma once
// What the warehouse's list windows share: the product file and the ten criteria of the product
// search (the search window and the import dialog).
#include "archive_windows/ListWindow.h"

#include <QString>
#include <vector>

// "Magazzino.pro" in the program folder.
QString ProductArchivePath();

// The ten criteria, in the order of ProductSearchFields.
const std::vector<SearchCriterion> &ProductSearchCriteria();
