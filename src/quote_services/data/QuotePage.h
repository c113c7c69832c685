#pragma once
// The printed quote: the document page with the quote's number caption, totals caption and
// footer notes.
#include "documents/data/DocumentPage.h"

using QuotePageRow = DocumentPageRow;
using QuotePageData = DocumentPageData;

DocumentPageTexts QuotePageTexts();

// The quote page template "repDocumento".
std::unique_ptr<Report> BuildQuotePage();

// Puts the quote's texts and the logo into the page (portrait).
void FillQuotePage(Report &page, const QuotePageData &data, const QImage &logo);

// The PDF of the quote page: "Preventivo.pdf" in the program folder.
QString QuotePdfPath();
