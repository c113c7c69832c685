#pragma once
// Whether a list window shows its lines whole: every line, its trailing blanks aside, as wide
// as the list's visible room or narrower, in the list's own font.
#include "archive_windows/ListWindow.h"

#include <QFontMetrics>
#include <QStringList>

// The lines of window's list that the list's room cuts (empty when every line shows whole).
inline QStringList LinesCutByTheList(const TListWindow &window)
{
    const QFontMetrics metrics(window.lstRecords->font());
    const int room = window.lstRecords->viewport()->width();
    QStringList cut;
    for (QString line : window.lines()) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        if (metrics.horizontalAdvance(line) > room)
            cut << QStringLiteral("%1 px in %2: %3").arg(metrics.horizontalAdvance(line)).arg(room).arg(line);
    }
    return cut;
}
