#pragma once
// The card page "repScheda" shared by the customer, supplier and product cards: one A4 portrait
// page with a folder picture, a title, 24 rows of caption and value, and the print time at the
// foot. Every text is printed as it is (square brackets and tags included), on one line.
#include "report/data/Report.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <functional>
#include <memory>

inline constexpr int CardPageRowCount = 24;

struct CardPageRow
{
    QString caption;
    QString value;
};

// What a card puts on its page: the title and the 24 rows, as they are to be printed.
struct CardPageData
{
    QString title;
    std::array<CardPageRow, CardPageRowCount> rows;
};

// The report's name, also the title and subject of its PDF file.
inline const QString CardPageName = QStringLiteral("Scheda informativa");

// The template: imgLogo, txtTitolo, linSepara01, titCampo01 ... titCampo24 and txtCampo01 ...
// txtCampo24, linSepara02, txtCalce.
std::unique_ptr<Report> BuildCardPage();

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString CardPageFooter(const QDate &date, const QTime &time);

// Fills every text of the page (portrait): the title, the 24 captions and values, the footer.
void FillCardPage(Report &page, const CardPageData &data, const QString &footer);

// The text a card shows for a record field ("Cognome", "Ricontatta", ...), untrimmed; a check
// box gives "Sì" or "No".
using CardFieldText = std::function<QString(const QString &field)>;

// One row of a page design: its caption and its value, where each {Field} stands for the
// field's trimmed text and everything else is printed as it stands.
struct CardPageRowDesign
{
    const char *caption;
    const char *value;
};

// Fills a page from a design: the title and the 24 rows.
CardPageData CardPageFrom(const QString &title, const std::array<CardPageRowDesign, CardPageRowCount> &rows,
                          const CardFieldText &fieldText);
