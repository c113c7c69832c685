#pragma once
// One window test's world: a fresh program folder, scripted dialogs, a fixed today and the
// program's window set; all of it undone when the fixture goes.
#include "common/Forms.h"
#include "common/data/Text.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDate>

class WindowSetFixture
{
public:
    explicit WindowSetFixture(const QDate &today)
    {
        SetTodayForTesting(today);
        CreateWindowSet();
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
