#pragma once
// One window test's world: a fresh program folder, scripted dialogs, a fixed today and the
// program's window set, destroyed when the fixture goes (its cases open list and menu windows
// whose lists and mouse state must not reach the next case). HideShownWindows is what the card
// and editor fixtures do instead, keeping the set for the whole program.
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
        CreateWindowSet();
        HideShownWindows();
    }
    ~WindowSetFixture()
    {
        SetModalHook({});
        DestroyWindowSet();
        SetTodayForTesting(QDate());
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};
