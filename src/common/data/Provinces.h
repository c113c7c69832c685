#pragma once
// The Italian province codes every province box of the program offers.
#include <QStringList>

// The 112 two-letter codes from "AG" to "VV", "EE" (abroad) among them, in alphabetical order.
const QStringList &ProvinceCodes();
