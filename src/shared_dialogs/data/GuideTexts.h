#pragma once
// The help texts of the guide window, one function per topic: the title the guide shows and
// the text, its paragraphs joined by an empty line (CR LF CR LF). Windows that share a title
// share the text.
#include <QString>

struct GuideTopic
{
    QString title;
    QString text;
};

GuideTopic GuideAvvio();       // main menu: the whole program at a glance
GuideTopic GuidePreventivi();  // quote year menu and quote editor
GuideTopic GuideFatture();     // invoice year menu and invoice editor
GuideTopic GuideInventario();  // inventory menu and inventory summary
GuideTopic GuideClienti();     // customer card
GuideTopic GuideFornitori();   // supplier card
GuideTopic GuideMagazzino();   // product card
GuideTopic GuideExpClienti();  // customer export
GuideTopic GuideExpFornitori();
GuideTopic GuideExpMagazzino();
GuideTopic GuideExpPreventivi();
GuideTopic GuideExpFatture();
GuideTopic GuideRiepiloghi();  // monthly, quarterly and yearly summaries
GuideTopic GuideStatistiche(); // revenue chart

// Joins paragraphs with an empty line between them.
QString GuideParagraphs(const QStringList &paragraphs);
