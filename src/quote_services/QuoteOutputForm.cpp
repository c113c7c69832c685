#include "quote_services/QuoteOutputForm.h"

#include "quote_editor/Preventivi.h"
#include "quote_services/QuotePage.h"

namespace {

// Both buttons as wide as the action button, 18 pixels in from the edges and the bottom.
OutputWindowLayout QuoteLayout(const QString &caption, int width, int height, const QString &actionText,
                               int actionWidth)
{
    OutputWindowLayout l;
    l.caption = caption;
    l.width = width;
    l.height = height;
    l.buttonTop = height - 18 - 28;
    l.panelHeight = l.buttonTop - 18 - 10;
    l.annullaWidth = actionWidth;
    l.actionLeft = width - 18 - actionWidth;
    l.actionWidth = actionWidth;
    l.actionText = actionText;
    return l;
}

} // namespace

TQuoteOutputForm::TQuoteOutputForm(QWidget *owner, const QString &caption, int width, int height,
                                   const QString &actionText, int actionWidth)
    : TDocumentOutputForm(owner, QuoteLayout(caption, width, height, actionText, actionWidth), BuildQuotePage())
{
}

void TQuoteOutputForm::fillPage()
{
    FillQuotePage(repDocumento(), ReadQuotePageData(editor(frmPreventivi)), logo());
}

QuotePageData ReadQuotePageData(const QWidget *editor) { return ReadDocumentPageData(editor); }
