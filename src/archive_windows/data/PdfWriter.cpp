/*
 * Turns a prepared report into PDF bytes with libharu and writes them to a file. PdfBuilder owns
 * the libharu document and is driven in a fixed order: document info, then one page call per
 * prepared page, then bytes. libharu reports failures through OnHaruError, which stores only the
 * first into m_errors; check() turns a stored error into a ReportError, and it is called after
 * each step that can fail. ExportPdf catches that error and out-of-memory and reports them as a
 * false result with a message.
 */
#include "archive_windows/data/PdfWriter.h"

#include "common/data/Cp1252.h"
#include "common/data/WholeFile.h"
#include "report/data/Report.h"
#include "report/data/TextMetrics.h"

#include <QDateTime>
#include <QPainter>

#include <hpdf.h>
#include <hpdf_doc.h>

#include <map>
#include <memory>

namespace {

// first stays HPDF_OK until an error arrives; later errors are ignored, so the message names the
// first cause.
struct HaruErrors
{
    HPDF_STATUS first = HPDF_OK;
    HPDF_STATUS detail = 0;
};

void OnHaruError(HPDF_STATUS error, HPDF_STATUS detail, void *user)
{
    auto *e = static_cast<HaruErrors *>(user);
    if (e->first == HPDF_OK) {
        e->first = error;
        e->detail = detail;
    }
}

// Frees the document with HPDF_Free when the builder goes away, including when a step throws.
struct DocDeleter
{
    void operator()(HPDF_Doc d) const { HPDF_Free(d); }
};
using DocPtr = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocDeleter>;

class PdfBuilder
{
public:
    // Members are initialised in declaration order and m_errors is declared before m_doc, so it
    // already exists when HPDF_New is given its address.
    PdfBuilder() : m_doc(HPDF_New(OnHaruError, &m_errors))
    {
        if (!m_doc)
            throw ReportError(QStringLiteral("Impossibile creare il documento PDF."));
        // Page streams are written uncompressed.
        HPDF_SetCompressionMode(m_doc.get(), HPDF_COMP_NONE);
        // The viewer shows the document title in its title bar and prints at the true size;
        // toolbar, menus and window stay as the viewer has them. The writer raises the version
        // for the print scaling key, which viewers of 1.5 files simply ignore.
        HPDF_SetViewerPreference(m_doc.get(), HPDF_PRINT_SCALING_NONE);
        // The dictionary is looked up, and the flag added, only when it is there after the call
        // above.
        if (auto prefs = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(m_doc->catalog, "ViewerPreferences", HPDF_OCLASS_DICT)))
            HPDF_Dict_AddBoolean(prefs, "DisplayDocTitle", HPDF_TRUE);
        // Set after SetViewerPreference so the version that call raised is put back to 1.5.
        m_doc->pdf_version = HPDF_VER_15;
    }

    void info(const PdfExportSettings &s)
    {
        setInfo(HPDF_INFO_TITLE, s.title);
        setInfo(HPDF_INFO_SUBJECT, s.subject);
        setInfo(HPDF_INFO_AUTHOR, s.author);
        setInfo(HPDF_INFO_CREATOR, s.creator);
        // The creator text also fills the producer field.
        setInfo(HPDF_INFO_PRODUCER, s.creator);
        const QDateTime now = QDateTime::currentDateTime();
        HPDF_Date d{};
        d.year = now.date().year();
        d.month = now.date().month();
        d.day = now.date().day();
        d.hour = now.time().hour();
        d.minutes = now.time().minute();
        d.seconds = now.time().second();
        // A blank indicator writes the local time with no zone offset.
        d.ind = ' ';
        HPDF_SetInfoDateAttr(m_doc.get(), HPDF_INFO_CREATION_DATE, d);
    }

    void page(const PreparedPage &pp)
    {
        HPDF_Page page = HPDF_AddPage(m_doc.get());
        // On a null page, check() throws the error libharu stored.
        if (!page)
            check();
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4,
                          pp.orientation == ReportOrientation::Landscape ? HPDF_PAGE_LANDSCAPE : HPDF_PAGE_PORTRAIT);
        // The page height in millimetres, which Y uses to turn top-down millimetres into PDF's
        // bottom-up points.
        m_pageHeight = pp.size.height();
        for (const DrawItem &it : pp.items) {
            switch (it.kind) {
            case DrawItem::Text: text(page, it); break;
            case DrawItem::Line: line(page, it); break;
            case DrawItem::Rect: rect(page, it); break;
            case DrawItem::Image: image(page, it); break;
            }
        }
        // Errors from the drawing calls are raised once, after the whole page.
        check();
    }

    QByteArray bytes()
    {
        check();
        if (HPDF_SaveToStream(m_doc.get()) != HPDF_OK)
            check();
        QByteArray out;
        // The buffer is sized to the stream, and size receives the count actually read, which
        // trims it afterwards.
        out.resize(int(HPDF_GetStreamSize(m_doc.get())));
        HPDF_UINT32 size = HPDF_UINT32(out.size());
        const HPDF_STATUS st = HPDF_ReadFromStream(m_doc.get(), reinterpret_cast<HPDF_BYTE *>(out.data()), &size);
        // Reading the whole stream ends at its end: that is not a failure.
        if (m_errors.first == HPDF_STREAM_EOF)
            m_errors = HaruErrors();
        if (st != HPDF_OK && st != HPDF_STREAM_EOF)
            throw ReportError(QStringLiteral("Errore nella creazione del documento PDF."));
        check();
        out.resize(int(size));
        return out;
    }

private:
    void check()
    {
        // The code is shown in hexadecimal and the detail in decimal.
        if (m_errors.first != HPDF_OK)
            throw ReportError(QStringLiteral("Errore nella creazione del documento PDF (codice %1, %2).")
                                  .arg(QString::number(m_errors.first, 16), QString::number(m_errors.detail)));
    }

    void setInfo(HPDF_InfoType type, const QString &value)
    {
        if (!value.isEmpty())
            HPDF_SetInfoAttr(m_doc.get(), type, ToCp1252(value).constData());
    }

    double X(double mm) const { return mm * kPointsPerMm; }
    // Example: on a landscape page 210 mm high, y 10 mm lands 200 mm above the bottom edge.
    double Y(double mm) const { return (m_pageHeight - mm) * kPointsPerMm; }

    HPDF_Font font(StandardFace face, bool bold)
    {
        // One key per face and weight: face 3 bold gives 7, so each pair is loaded once per
        // document.
        const int key = int(face) * 2 + (bold ? 1 : 0);
        auto it = m_fonts.find(key);
        if (it != m_fonts.end())
            return it->second;
        // WinAnsiEncoding reads the Windows-1252 bytes that ToCp1252 produces for the texts.
        HPDF_Font f = HPDF_GetFont(m_doc.get(), StandardFontName(face, bold), "WinAnsiEncoding");
        check();
        m_fonts[key] = f;
        return f;
    }

    static void setFill(HPDF_Page page, const QColor &c) { HPDF_Page_SetRGBFill(page, c.redF(), c.greenF(), c.blueF()); }
    static void setStroke(HPDF_Page page, const QColor &c) { HPDF_Page_SetRGBStroke(page, c.redF(), c.greenF(), c.blueF()); }

    void text(HPDF_Page page, const DrawItem &t)
    {
        const QByteArray bytes = ToCp1252(t.text);
        // Font metrics are in thousandths of the font size in points; dividing by points per
        // millimetre gives millimetres above and below the baseline.
        const double top = t.origin.y() - FaceAscent(t.face, t.bold) / 1000.0 * t.size / kPointsPerMm;
        const double bottom = t.origin.y() - FaceDescent(t.face, t.bold) / 1000.0 * t.size / kPointsPerMm;
        const double eps = 1e-6;
        // Clipping is set up only when the text leaves its rectangle; eps keeps rounding noise
        // from counting as overflow.
        const bool clip = t.origin.x() < t.rect.left() - eps || t.origin.x() + t.width > t.rect.right() + eps
                          || top < t.rect.top() - eps || bottom > t.rect.bottom() + eps;
        if (clip) {
            HPDF_Page_GSave(page);
            // The PDF rectangle starts at its lower-left corner, hence Y of the bottom edge; width
            // and height go through X because X is a plain scale with no offset.
            HPDF_Page_Rectangle(page, X(t.rect.left()), Y(t.rect.bottom()), X(t.rect.width()), X(t.rect.height()));
            HPDF_Page_Clip(page);
            HPDF_Page_EndPath(page);
        }
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font(t.face, t.bold), t.size);
        setFill(page, t.color);
        HPDF_Page_TextOut(page, X(t.origin.x()), Y(t.origin.y()), bytes.constData());
        HPDF_Page_EndText(page);
        // Restoring the graphics state removes the clip, so later items are not cut by it.
        if (clip)
            HPDF_Page_GRestore(page);
    }

    void line(HPDF_Page page, const DrawItem &l)
    {
        setStroke(page, l.color);
        // The line width is converted from millimetres to points like every other length.
        HPDF_Page_SetLineWidth(page, X(l.lineWidth));
        HPDF_Page_MoveTo(page, X(l.rect.left()), Y(l.rect.top()));
        HPDF_Page_LineTo(page, X(l.rect.right()), Y(l.rect.bottom()));
        HPDF_Page_Stroke(page);
    }

    void rect(HPDF_Page page, const DrawItem &r)
    {
        // Normalised, so a rectangle with a negative width or height is drawn from its true
        // corner.
        const QRectF q = r.rect.normalized();
        // An invalid colour means no fill, and below no border.
        if (r.fill.isValid()) {
            setFill(page, r.fill);
            HPDF_Page_Rectangle(page, X(q.left()), Y(q.bottom()), X(q.width()), X(q.height()));
            HPDF_Page_Fill(page);
        }
        if (r.color.isValid()) {
            setStroke(page, r.color);
            HPDF_Page_SetLineWidth(page, X(r.lineWidth));
            HPDF_Page_Rectangle(page, X(q.left()), Y(q.bottom()), X(q.width()), X(q.height()));
            HPDF_Page_Stroke(page);
        }
    }

    void image(HPDF_Page page, const DrawItem &d)
    {
        // At most 300 dots per inch where the picture is drawn; flattened on white.
        QImage img = d.image;
        // Example: a picture 50.8 mm wide is 2 inches, so at most 600 pixels across.
        const int maxW = qMax(1, int(d.rect.width() / 25.4 * 300));
        const int maxH = qMax(1, int(d.rect.height() / 25.4 * 300));
        if (img.width() > maxW || img.height() > maxH)
            img = img.scaled(maxW, maxH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The raw RGB image carries no alpha, so the picture is painted over white first and its
        // transparent parts print white.
        if (img.hasAlphaChannel()) {
            QImage flat(img.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter p(&flat);
            p.drawImage(0, 0, img);
            p.end();
            img = flat;
        }
        img = img.convertToFormat(QImage::Format_RGB888);
        QByteArray raw;
        raw.reserve(img.width() * img.height() * 3);
        // Copied row by row because QImage rows are padded to 4 bytes, while libharu expects
        // exactly width × 3 bytes per row.
        for (int y = 0; y < img.height(); ++y)
            raw.append(reinterpret_cast<const char *>(img.constScanLine(y)), img.width() * 3);
        HPDF_Image pdfImage = HPDF_LoadRawImageFromMem(m_doc.get(), reinterpret_cast<const HPDF_BYTE *>(raw.constData()),
                                                       HPDF_UINT(img.width()), HPDF_UINT(img.height()),
                                                       HPDF_CS_DEVICE_RGB, 8);
        check();
        // The picture is stretched over the whole rectangle given by the item.
        HPDF_Page_DrawImage(page, pdfImage, X(d.rect.left()), Y(d.rect.bottom()), X(d.rect.width()), X(d.rect.height()));
    }

    HaruErrors m_errors;
    DocPtr m_doc;
    std::map<int, HPDF_Font> m_fonts;
    // A4 portrait height until the first page sets its own.
    double m_pageHeight = 297;
};

} // namespace

QByteArray RenderPdf(const PreparedReport &report, const PdfExportSettings &settings)
{
    PdfBuilder pdf;
    pdf.info(settings);
    // Pages are added in report order.
    for (const PreparedPage &p : report.pages)
        pdf.page(p);
    return pdf.bytes();
}

bool ExportPdf(const PreparedReport &report, const QString &path, const PdfExportSettings &settings, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QByteArray bytes;
    try {
        // On a throw, the builder and its libharu document are freed on the way out.
        bytes = RenderPdf(report, settings);
    } catch (const ReportError &e) {
        return fail(e.message());
    } catch (const std::bad_alloc &) {
        return fail(QStringLiteral("Memoria insufficiente per creare il documento PDF."));
    }
    // The file is written only after rendering has succeeded.
    return WriteWholeFile(path, bytes, error);
}
