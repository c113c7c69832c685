#pragma once
// The guide page of the invoice editor: its title and its ten paragraphs, joined by an empty
// line (CR LF CR LF), as the guide window shows them.
#include <QString>

inline const QString InvoiceGuideTitle = QStringLiteral("Applicazione Emissione Fatture Proforma.");
QString InvoiceGuideText();
