#pragma once
// Window test tools of the list and export windows: a window opened by a click and worked while
// shown (never modal), and the rows of a list found and double-clicked.
#include "common/Controls.h"
#include "common/Forms.h"
#include "archive_windows/ListWindow.h"

#include <QDialog>
#include <QTest>
#include <functional>

// Runs open; act works the window it opens (shown, not modal) and may close it. Gives the
// object name of the window that opened.
template <class Window> QString OpenBy(const std::function<void()> &open, const std::function<void(Window *)> &act)
{
    QString opened;
    SetModalHook([&](QDialog *d) {
        opened = d->objectName();
        d->show();
        d->activateWindow();
        QTRY_VERIFY(d->isActiveWindow());
        if (auto *w = qobject_cast<Window *>(d))
            act(w);
    });
    open();
    SetModalHook({});
    return opened;
}

// Clicks a button; act works the window that opens, as OpenBy.
template <class Window> QString Open(QWidget *button, const std::function<void(Window *)> &act)
{
    return OpenBy<Window>([button] { QTest::mouseClick(button, Qt::LeftButton); }, act);
}

// The row of the list whose item stands for a record; -1 when none does.
inline int RowOfRecord(const TRecordList *list, int record)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->recordAt(i) == record)
            return i;
    return -1;
}

// The record numbers of the list's items, in list order.
inline QList<int> ListedRecords(const TRecordList *list)
{
    QList<int> records;
    for (int i = 0; i < list->count(); ++i)
        records << list->recordAt(i);
    return records;
}

inline void DoubleClickRow(TRecordList *list, int row)
{
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
}

// Double-clicks the row of record picked, once sure that record twin gives the same line: a
// pick that loads by line text instead of by record cannot pass.
inline void DoubleClickOneOfTwins(TRecordList *list, int picked, int twin)
{
    const int row = RowOfRecord(list, picked), other = RowOfRecord(list, twin);
    QVERIFY(row >= 0 && other >= 0 && row != other);
    QCOMPARE(list->lineText(row), list->lineText(other));
    DoubleClickRow(list, row);
}

inline void DoubleClickNowhere(TRecordList *list)
{
    list->doItemsLayout();
    list->setCurrentRow(-1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, list->viewport()->height() - 5));
}

inline TEdit *Criterion(TSearchWindow *w, const char *name) { return w->findChild<TEdit *>(QString::fromLatin1(name)); }
