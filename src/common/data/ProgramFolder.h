#pragma once
#include <QString>

// The folder of the executable, which holds the user's data, always ending with "/".
// Every file the program reads or writes is this folder followed by a fixed name.
QString ProgramFolder();
// Points the program at another folder (tests use a fresh temporary folder).
void SetProgramFolder(const QString &folder);
