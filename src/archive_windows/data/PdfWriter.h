#pragma once
// PDF output of prepared pages: content written uncompressed, the standard fonts named and not
// embedded, text in the Windows-1252 code page, title and subject set, no encryption, PDF 1.5.
#include "report/data/PageModel.h"

#include <QByteArray>
#include <QString>

struct PdfExportSettings
{
    QString title;
    QString subject;
    QString author = QStringLiteral("Velmora");
    QString creator = QStringLiteral("Velmora");
};

// The PDF file's bytes; throws ReportError when the document cannot be made.
QByteArray RenderPdf(const PreparedReport &report, const PdfExportSettings &settings);

// Writes the PDF to path whole (WriteWholeFile), so a failure leaves the earlier file (or none)
// and no half-written one. False on failure, with an Italian description of what failed in *error.
bool ExportPdf(const PreparedReport &report, const QString &path, const PdfExportSettings &settings,
               QString *error = nullptr);
