#pragma once
// Test tools shared by the quote and invoice page tests: the page data written as a short
// text, an editor stand-in with the real control names, and the reading of exported PDFs.
#include "common/Forms.h"
#include "quote_services/DocumentPage.h"
#include "report/ReportOutput.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QProcess>
#include <QWidget>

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

// An editor window reduced to the controls a test puts into it, each named like the real one.
class EditorStandIn : public QWidget
{
public:
    QLineEdit *edit(const char *name, const QString &text, QWidget *parent = nullptr)
    {
        auto *e = new QLineEdit(text, parent ? parent : this);
        e->setObjectName(QLatin1String(name));
        return e;
    }
    QLabel *label(const char *name, const QString &text)
    {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->hide();
        return l;
    }
    QCheckBox *check(const char *name, bool checked)
    {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(name));
        c->setChecked(checked);
        return c;
    }
    void set(const char *name, const QString &text) { findChild<QLineEdit *>(QLatin1String(name))->setText(text); }
};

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

// What a preview window's action showed: the modal preview's pages and title (the preview is
// closed at once; pages stays -1 when no preview came up).
struct PreviewSeen
{
    int pages = -1;
    QString title;
};
inline PreviewSeen PressPreview(QPushButton *action)
{
    PreviewSeen seen;
    SetModalHook([&seen](QDialog *d) {
        auto *p = qobject_cast<ReportPreviewDialog *>(d);
        if (!p)
            return;
        d->show();
        p->previewWidget()->updatePreview();
        seen.pages = p->previewWidget()->pageCount();
        seen.title = d->windowTitle();
        p->btnChiudi->click();
    });
    action->click();
    SetModalHook(nullptr);
    return seen;
}
