// Renders a filled sample quote or pro-forma invoice: <out>/<kind>-painter.png and the PDF
// the program exports (<out>/Preventivo.pdf or <out>/Fattura.pdf).
#include "shell/data/FileSizeSignal.h"
#include "common/data/WholeFile.h"
#include "invoice_services/data/InvoicePage.h"
#include "quote_services/data/QuotePage.h"
#include "report/data/PainterRenderer.h"
#include "archive_windows/data/PdfWriter.h"
#include "shared_dialogs/data/Pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QDir>
#include <cstdio>

// Builds the sample document with every header field set and six item rows, the fifth left blank;
// all values are ready-made strings, so the totals are typed in to match the rows rather than
// computed: 141,30 + 51,60 + 17,81 + 45,00 = 255,71 taxable, 22% of it rounds to 56,26, giving
// 311,97, plus the 6,00 exempt row for 317,97.
static DocumentPageData Sample()
{
    DocumentPageData d;
    d.numFatt = QStringLiteral("27/2026");
    d.data = QStringLiteral("14/03/2026");
    d.ditta = QStringLiteral("Officine Rinaldi S.r.l.");
    d.viaDitta = QStringLiteral("Via dei Mille, 42");
    d.capDitta = QStringLiteral("40121");
    d.cittaDitta = QStringLiteral("Bologna");
    d.provDitta = QStringLiteral("BO");
    d.ivaDitta = QStringLiteral("01234567890");
    d.codFiscDitta = QStringLiteral("01234567890");
    d.libero01 = QStringLiteral("Tel. 051 123456 - info@rinaldi.example");
    d.libero02 = QStringLiteral("Capitale sociale € 10.000,00 i.v.");
    d.cliente = QStringLiteral("Bianchi Giovanna");
    d.viaCliente = QStringLiteral("Corso Garibaldi, 7");
    d.capCliente = QStringLiteral("20121");
    d.cittaCliente = QStringLiteral("Milano");
    d.provCliente = QStringLiteral("MI");
    d.codFiscCliente = QStringLiteral("BNCGNN80A41F205X");
    // The customer is given only a fiscal code, so the VAT number field stays blank on the page.
    d.ivaCliente = QString();
    d.riferimenti = QStringLiteral("Vs. richiesta del 10/03/2026 [rif. 55]");
    d.pagamento = QStringLiteral("Bonifico bancario a 30 giorni data fattura");
    d.banca = QStringLiteral("Banca Popolare dell'Emilia - Filiale di Bologna centro");
    d.iban = QStringLiteral("IT60X0542811101000000123456");
    d.note = QStringLiteral("Prezzi validi 30 giorni. Consegna entro 15 giorni lavorativi dall'ordine.");
    const char *rows[][6] = {
        {"2", "PN-205/55R16", "Pneumatico estivo 205/55 R16 91V", "78,5000", "10", "141,30"},
        {"4", "OL-5W30-1L", "Olio motore sintetico 5W-30, confezione da 1 litro", "12,9000", "", "51,60"},
        {"1", "FL-A123", "Filtro aria abitacolo ai carboni attivi", "18,7500", "5", "17,81"},
        {"1", "MO-ORA", "Manodopera: sostituzione pneumatici ed equilibratura", "45,0000", "", "45,00"},
        {"", "", "", "", "", ""},
        {"1", "SP-ECO", "Smaltimento pneumatici usati (esente)", "6,0000", "", "6,00"},
    };
    // Copies the six sample rows, in order, into the first six slots of d.rows. A row's amount is
    // its price times quantity less the discount, e.g. 2 × 78,5000 = 157,00 less 10% = 141,30.
    for (int i = 0; i < 6; ++i) {
        DocumentPageRow &r = d.rows[size_t(i)];
        r.quant = QLatin1String(rows[i][0]);
        r.codice = QLatin1String(rows[i][1]);
        r.desc = QLatin1String(rows[i][2]);
        r.prezzo = QLatin1String(rows[i][3]);
        r.percSconto = QLatin1String(rows[i][4]);
        r.importo = QLatin1String(rows[i][5]);
    }
    d.totImponibile = QStringLiteral("255,71");
    d.percIva = QStringLiteral("22");
    d.totImposta = QStringLiteral("56,26");
    d.totIva = QStringLiteral("311,97");
    d.totEsente = QStringLiteral("6,00");
    d.totFattura = QStringLiteral("317,97");
    d.veicolo = QStringLiteral("Sede del cliente");
    d.marca = QStringLiteral("Mittente");
    d.colore = QStringLiteral("Scatole");
    d.immatricolazione = QStringLiteral("Franco");
    d.alimentazione = QStringLiteral("Vendita");
    d.targa = QStringLiteral("3");
    return d;
}

// The invoice made from the sample quote, paid by bank transfer.
static DocumentPageData InvoiceSample()
{
    // Starts from the quote sample, so the rows and totals are the same; only the number, date,
    // reference and note change.
    DocumentPageData d = Sample();
    d.numFatt = QStringLiteral("41/2026");
    d.data = QStringLiteral("21/03/2026");
    d.riferimenti = QStringLiteral("Preventivo n. 27/2026 del 14/03/2026");
    d.note = QStringLiteral("Merce consegnata il 20/03/2026. Pagamento a ricevimento della presente.");
    return d;
}

int main(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    QGuiApplication app(argc, argv);
    // Without a first argument of quote or invoice, the program prints the usage and exits with
    // status 2 before writing anything.
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (kind != QLatin1String("quote") && kind != QLatin1String("invoice")) {
        std::fprintf(stderr, "usage: velmora_render_page quote|invoice [output folder] [logo picture]\n");
        return 2;
    }
    const bool invoice = kind == QLatin1String("invoice");
    // The output folder defaults to the current directory, and no logo path means the default
    // logo.
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    const QString logoPath = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QImage logo = logoPath.isEmpty() ? DefaultLogoImage() : QImage(logoPath);
    // A logo path that does not load as an image also falls back to the default logo instead of
    // failing.
    if (logo.isNull())
        logo = DefaultLogoImage();

    // The kind decides both the page built and which fill function gets the matching sample.
    auto page = invoice ? BuildInvoicePage() : BuildQuotePage();
    if (invoice)
        InvoicePageFill(*page, InvoiceSample(), logo);
    else
        FillQuotePage(*page, Sample(), logo);
    // prepare() must run before prepared() is read; only the first prepared page becomes the PNG.
    page->prepare();
    const QImage png = RenderPageImage(page->prepared().pages.first(), 150);
    // Written whole or not at all, as the PDF is.
    QByteArray pngBytes;
    // The PNG is encoded into memory first, so WriteWholeFile can write it in one go. If the
    // buffer or the encoding fails, error is still empty, because only WriteWholeFile sets it.
    QBuffer pngBuffer(&pngBytes);
    QString error;
    if (!pngBuffer.open(QIODevice::WriteOnly) || !png.save(&pngBuffer, "PNG")
        || !WriteWholeFile(out + QLatin1Char('/') + kind + QStringLiteral("-painter.png"), pngBytes, &error)) {
        std::fprintf(stderr, "cannot write the PNG: %s\n", qPrintable(error));
        return 1;
    }
    PdfExportSettings s;
    // The title also names the file, so the PDF is Fattura.pdf or Preventivo.pdf in the output
    // folder.
    s.title = s.subject = invoice ? QStringLiteral("Fattura") : QStringLiteral("Preventivo");
    if (!ExportPdf(page->prepared(), out + QLatin1Char('/') + s.title + QStringLiteral(".pdf"), s, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Status 0 comes only after both the PNG and the PDF have been written.
    return 0;
}
