#pragma once
// Test tools shared by the quote and invoice page tests: the page data written as a short
// text, the texts of a filled page, and the reading of exported PDFs.
#include "documents/data/DocumentPage.h"

#include <QFile>
#include <QProcess>

#include <map>

// "field=value|field=value" into a data set; the names are the data members'.
inline DocumentPageData PageDataFrom(const QString &assignments)
{
    using Field = QString DocumentPageData::*;
    static const std::map<QString, Field> fields = {
        {"numFatt", &DocumentPageData::numFatt}, {"data", &DocumentPageData::data},
        {"ditta", &DocumentPageData::ditta}, {"viaDitta", &DocumentPageData::viaDitta},
        {"capDitta", &DocumentPageData::capDitta}, {"cittaDitta", &DocumentPageData::cittaDitta},
        {"provDitta", &DocumentPageData::provDitta}, {"ivaDitta", &DocumentPageData::ivaDitta},
        {"codFiscDitta", &DocumentPageData::codFiscDitta}, {"libero01", &DocumentPageData::libero01},
        {"libero02", &DocumentPageData::libero02}, {"cliente", &DocumentPageData::cliente},
        {"viaCliente", &DocumentPageData::viaCliente}, {"capCliente", &DocumentPageData::capCliente},
        {"cittaCliente", &DocumentPageData::cittaCliente}, {"provCliente", &DocumentPageData::provCliente},
        {"codFiscCliente", &DocumentPageData::codFiscCliente}, {"ivaCliente", &DocumentPageData::ivaCliente},
        {"riferimenti", &DocumentPageData::riferimenti}, {"pagamento", &DocumentPageData::pagamento},
        {"banca", &DocumentPageData::banca}, {"iban", &DocumentPageData::iban}, {"note", &DocumentPageData::note},
        {"totImponibile", &DocumentPageData::totImponibile}, {"percIva", &DocumentPageData::percIva},
        {"totImposta", &DocumentPageData::totImposta}, {"totIva", &DocumentPageData::totIva},
        {"totEsente", &DocumentPageData::totEsente}, {"totFattura", &DocumentPageData::totFattura},
        {"veicolo", &DocumentPageData::veicolo}, {"marca", &DocumentPageData::marca},
        {"colore", &DocumentPageData::colore}, {"immatricolazione", &DocumentPageData::immatricolazione},
        {"alimentazione", &DocumentPageData::alimentazione}, {"targa", &DocumentPageData::targa}};
    DocumentPageData d;
    for (const QString &a : assignments.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int eq = a.indexOf(QLatin1Char('='));
        const auto it = fields.find(a.left(eq));
        if (it == fields.end())
            qFatal("unknown field %s", qPrintable(a.left(eq)));
        d.*(it->second) = a.mid(eq + 1);
    }
    return d;
}

inline QImage PlainPicture(int w, int h, const QColor &colour = Qt::red)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// The text boxes of a page template.
inline int MemoCount(const Report &r)
{
    int n = 0;
    for (const auto &o : r.pages().front()->objects())
        n += dynamic_cast<const ReportMemo *>(o.get()) != nullptr;
    return n;
}

// The texts drawn on a prepared page, object by object, in drawing order.
inline QStringList PageTexts(const PreparedPage &page)
{
    QStringList texts;
    for (const DrawItem &it : page.items)
        if (it.kind == DrawItem::Text)
            texts << it.objectName + QLatin1Char('=') + it.text;
    return texts;
}

// The page filled by a kind's fill with the data and a small plain logo, then prepared.
using DocumentPageFill = void (*)(Report &, const DocumentPageData &, const QImage &);
inline const PreparedPage &FilledPage(Report &r, const DocumentPageData &d, DocumentPageFill fill)
{
    fill(r, d, PlainPicture(10, 10));
    r.prepare();
    return r.prepared().pages[0];
}

// The output of a poppler tool run on a PDF.
inline QString PdfTool(const QString &tool, const QString &path, const QStringList &more = {})
{
    QProcess p;
    p.start(tool, QStringList{path} + more);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
inline QString PdfText(const QString &path) { return PdfTool(QStringLiteral("pdftotext"), path, {QStringLiteral("-")}); }
inline QString PdfInfo(const QString &path) { return PdfTool(QStringLiteral("pdfinfo"), path); }
inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
