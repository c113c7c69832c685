#pragma once
// One window test's world: a fresh program folder, scripted dialogs, a fixed today and the
// program's window set. The set is created by the first fixture of a test program and kept, as
// the program keeps it, for the next ones: a fixture going hides every window it left shown, so
// that the next one opens them as the program first does; the test's cleanupTestCase destroys
// the set (DestroyWindowSet).
#include "common/Forms.h"
#include "common/data/Text.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QDate>

// Every top-level window still shown hidden (none closed: nothing a close does runs).
inline void HideShownWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
}

class WindowSetFixture
{
public:
    explicit WindowSetFixture(const QDate &today)
    {
        SetTodayForTesting(today);
        CreateWindowSet(); // once: a set already there stays
        HideShownWindows();
    }
    ~WindowSetFixture()
    {
        SetModalHook({});
        HideShownWindows();
        SetTodayForTesting(QDate());
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};
