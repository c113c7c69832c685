#pragma once
// One window test's world: a fresh program folder, scripted dialogs, a fixed today and the
// program's window set as it was when created. The set is created by the first fixture of a test
// program and kept, as the program keeps it; every later fixture brings it back to that state
// (ResetWindowSet), so no case sees what an earlier one left. A fixture going hides every window
// it left shown; the test's cleanupTestCase destroys the set (DestroyWindowSet).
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

// Creates the window set when there is none; otherwise hides every window and brings each
// long-lived window back to the state it had when it was created: the texts of its edits,
// labels, text boxes and combo boxes, its check boxes, which of its controls are hidden or
// disabled, its title and the control that takes the focus when it is shown; the chart shows
// bars again, and the program counts as not ended. A set that another fixture created first is
// created anew once, so that its first state is known.
void ResetWindowSet();

class WindowSetFixture
{
public:
    explicit WindowSetFixture(const QDate &today)
    {
        SetTodayForTesting(today);
        ResetWindowSet();
        dialogs.clear(); // what bringing the set back said is no case's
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
