#pragma once
// The printed quote: one A4 page with every object at a fixed place, filled from the texts
// the quote editor shows (saved or not, totals computed or not).
#include "report/Report.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>

class QWidget;

// One item row as the editor shows it.
struct QuotePageRow
{
    QString quant, codice, desc, prezzo, percSconto, importo;
};

// The editor's texts that the page prints, untrimmed (the fill trims them). Each member is
// named after the editor control it comes from.
struct QuotePageData
{
    QString numFatt, data;
    QString ditta, viaDitta, capDitta, cittaDitta, provDitta, ivaDitta, codFiscDitta, libero01, libero02;
    QString cliente, viaCliente, capCliente, cittaCliente, provCliente, codFiscCliente, ivaCliente;
    QString riferimenti, pagamento, banca, iban, note;
    std::array<QuotePageRow, 30> rows;
    QString totImponibile, percIva, totImposta, totIva, totEsente, totFattura;
    // The six hidden transport labels memVeicolo ... memTarga.
    QString veicolo, marca, colore, immatricolazione, alimentazione, targa;
};

// The fixed texts that tell one document page from another of the same layout.
struct DocumentPageTexts
{
    QString reportName;    // preview title and print job name
    QString totalCaption;  // caption of the last totals cell
    QString privacyNote;   // first footer line
    QString closingNote;   // second footer line
};
DocumentPageTexts QuotePageTexts();

// The page template: frame, logo, number box, customer and company blocks, payment box,
// notes, a 30-row item table, the totals and transport boxes and the footer notes.
std::unique_ptr<Report> BuildDocumentPage(const DocumentPageTexts &texts);
// The quote page template "repDocumento".
std::unique_ptr<Report> BuildQuotePage();

// Puts the quote's texts and the logo into the page (portrait).
void FillQuotePage(Report &page, const QuotePageData &data, const QImage &logo);

// The editor's texts read from its controls by name (edits, combo edits, labels); a control
// that is missing gives the empty text.
QuotePageData ReadQuotePageData(const QWidget *editor);

// The built-in logo: a blue euro sign, 297 x 184 pixels.
QImage DefaultLogoPicture();
// "Logo.bmp" from the program folder, or the built-in logo when it is missing or unreadable.
QImage LoadDocumentLogo();

// The PDF of the quote page: "Preventivo.pdf" in the program folder.
QString QuotePdfPath();
