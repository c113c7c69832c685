#pragma once
#include <QString>

// The folder of the executable, which holds the user's data, always ending with "/".
// Every file the program reads or writes is this folder followed by a fixed name.
QString ProgramFolder();
// Where the file dialogs start: the user's home folder, or for pictures the user's pictures
// folder when there is one (otherwise home too). Never the folder the program was started from.
QString HomeStartFolder();
QString PicturesStartFolder();
// Points the program at another folder (tests use a fresh temporary folder).
void SetProgramFolder(const QString &folder);
