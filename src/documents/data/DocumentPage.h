#pragma once
// The printed document page shared by quotes and pro-forma invoices: one A4 page with every
// object at a fixed place, filled from the texts the editor shows (saved or not, totals
// computed or not). The two documents differ only in a few fixed texts.
#include "report/data/Report.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <memory>

// One item row as the editor shows it.
struct DocumentPageRow
{
    QString quant, codice, desc, prezzo, percSconto, importo;
};

// The editor's texts that the page prints, untrimmed (the fill trims them). Each member is
// named after the editor control it comes from.
struct DocumentPageData
{
    QString numFatt, data;
    QString ditta, viaDitta, capDitta, cittaDitta, provDitta, ivaDitta, codFiscDitta, libero01, libero02;
    QString cliente, viaCliente, capCliente, cittaCliente, provCliente, codFiscCliente, ivaCliente;
    QString riferimenti, pagamento, banca, iban, note;
    std::array<DocumentPageRow, 30> rows;
    QString totImponibile, percIva, totImposta, totIva, totEsente, totFattura;
    // The six hidden transport labels memVeicolo ... memTarga.
    QString veicolo, marca, colore, immatricolazione, alimentazione, targa;
};

// The fixed texts (and the few measures) that tell one document page from another.
struct DocumentPageTexts
{
    QString reportName;    // preview title and print job name
    QString numberPrefix;  // before the document number
    QString totalCaption;  // caption of the last totals cell
    QString privacyNote;   // first footer line
    QString closingNote;   // second footer line
    double privacyWidth = 184;     // mm
    double totalsDividerHeight = 9.5; // mm, the vertical lines of the totals box
};

// The page template "repDocumento": frame, logo, number box, customer and company blocks,
// payment box, notes, a 30-row item table, the totals and transport boxes and the footer notes.
std::unique_ptr<Report> BuildDocumentPage(const DocumentPageTexts &texts);

// Puts the document's texts and the logo into the page (portrait): every text object but the
// customer block captions and the footer is written, so no earlier fill shows through.
void FillDocumentPage(Report &page, const DocumentPageTexts &texts, const DocumentPageData &data, const QImage &logo);

// The page's data from the texts of the document's record fields as a window shows them
// ("NumFatt", "Quant07", "Targa", ...): fieldText gives the text of a field by its name.
DocumentPageData DocumentPageDataFrom(const std::function<QString(const QString &field)> &fieldText);
