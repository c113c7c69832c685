/*
 * Turns the guide topics into laid-out pages and a PDF. GuideBookTopics gathers the topics, one
 * per title. PrepareGuideBook builds a single page with a title band and a data band repeated once
 * per topic. Before each row is laid out, the data band's beforeRow callback fills the heading and
 * body and sizes both. WriteGuideBook exports the resulting pages.
 */
#include "shell/data/GuideBook.h"

#include "archive_windows/data/PdfWriter.h"
#include "report/data/Report.h"
#include "report/data/TextMetrics.h"

#include <QSet>

namespace {

const QString kBookTitle = QStringLiteral("Guida all'utilizzo del software");

// One paragraph break is one empty line on paper.
QString PaperText(const QString &text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The height a memo needs for its text wrapped at its width.
double WrappedHeight(const ReportMemo &m)
{
    const QStringList lines = LayoutLines(PrintableText(m.text), FaceForFamily(m.font.family), m.font.bold, m.font.size,
                                          m.width - 2 * m.paddingX, true);
    // Each wrapped line takes the line height of the font size, plus the padding above and below.
    return lines.size() * LineHeightMm(m.font.size) + 2 * m.paddingY;
}

} // namespace

QList<GuideTopic> GuideBookTopics()
{
    const QList<GuideTopic> all{GuideAvvio(),         GuideClienti(),       GuideFornitori(),     GuideMagazzino(),
                                GuideInventario(),    GuidePreventivi(),    GuideFatture(),       GuideRiepiloghi(),
                                GuideStatistiche(),   GuideExpClienti(),    GuideExpFornitori(),  GuideExpMagazzino(),
                                GuideExpPreventivi(), GuideExpFatture()};
    QList<GuideTopic> topics;
    QSet<QString> titles;
    // A title already seen skips the later topic, so the first topic with a given title wins and
    // the order is kept.
    for (const GuideTopic &t : all)
        if (!titles.contains(t.title)) {
            titles.insert(t.title);
            topics << t;
        }
    return topics;
}

PreparedReport PrepareGuideBook()
{
    const QList<GuideTopic> topics = GuideBookTopics();
    Report report(QStringLiteral("Guida"));
    ReportPage *page = report.addPage(QStringLiteral("Page1"));
    page->marginLeft = page->marginRight = 20;
    page->marginTop = page->marginBottom = 18;
    // This is the width inside the 20 left and right margins, and every memo spans it.
    const double width = page->printableSize().width();

    ReportBand *title = page->addBand(QStringLiteral("ReportTitle1"), BandKind::ReportTitle, 30);
    title->addMemo(QStringLiteral("memProgramma"), 0, 0, width, 12, QStringLiteral("Velmora"),
                   ReportFont{QStringLiteral("Arial"), 24, true, QColor(0x1F, 0x3A, 0x68)});
    title->addMemo(QStringLiteral("memGuida"), 0, 13, width, 9, kBookTitle,
                   ReportFont{QStringLiteral("Arial"), 14, false, QColor(0x1F, 0x3A, 0x68)});
    title->addHLine(QStringLiteral("linTitolo"), 0, 25, width);

    ReportBand *topic = page->addBand(QStringLiteral("MasterData1"), BandKind::MasterData, 0);
    // There is one row per topic; the band's height starts at 0 and beforeRow sets it for each
    // row.
    topic->rowCount = int(topics.size());
    topic->allowSplit = true; // a long topic goes on onto the next sheet
    ReportMemo *heading = topic->addMemo(QStringLiteral("memTitolo"), 0, 4, width, 8, QString(),
                                         ReportFont{QStringLiteral("Arial"), 13, true, QColor(0xDC, 0x14, 0x3C)});
    ReportMemo *body = topic->addMemo(QStringLiteral("memTesto"), 0, 12, width, 0, QString(),
                                      ReportFont{QStringLiteral("Arial"), 10.5, false, Qt::black});
    body->wordWrap = true;
    // The callback holds topics by reference, so it is valid only while this function runs;
    // report.prepare() below calls it before the list goes out of scope.
    topic->beforeRow = [&topics, topic, heading, body](int row) {
        heading->setText(topics.at(row).title);
        body->setText(PaperText(topics.at(row).text));
        body->height = WrappedHeight(*body);
        // The band ends 4 below the body, which starts at 12, under the heading.
        topic->height = body->top + body->height + 4;
    };

    report.prepare();
    return report.prepared();
}

bool WriteGuideBook(const QString &path, QString *error)
{
    PdfExportSettings settings;
    settings.title = kBookTitle;
    settings.subject = QStringLiteral("Guida di Velmora");
    // The pages are laid out afresh on every call, then handed to ExportPdf with the title and
    // subject.
    return ExportPdf(PrepareGuideBook(), path, settings, error);
}
