#pragma once
// The printed pro-forma invoice: the document page with the invoice's number caption, totals
// caption and footer notes. Neither the exempt flags nor the paid flag are printed.
#include "documents/data/DocumentPage.h"

using InvoicePageRow = DocumentPageRow;
using InvoicePageData = DocumentPageData;

DocumentPageTexts InvoicePageTexts();

// The invoice page template "repDocumento" (report name "Fattura Proforma").
std::unique_ptr<Report> BuildInvoicePage();

// Puts the invoice's texts and the logo into the page (portrait).
void InvoicePageFill(Report &page, const InvoicePageData &data, const QImage &logo);

// The PDF of the invoice page: "Fattura.pdf" in the program folder.
QString InvoicePdfPath();
