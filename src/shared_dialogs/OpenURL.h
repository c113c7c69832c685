#pragma once
// The one way the program opens anything outside itself: exported files, attached files, the
// user guide, e-mail addresses and web pages go to the desktop's "open" action.
#include <QString>

#include "shared_dialogs/data/Links.h"

class TMisc
{
public:
    // Hands sCommand to the desktop shell as it stands; when the desktop cannot open it (a
    // missing file, no program for a link), a warning names what could not be opened.
    static void Open(const QString &sCommand);
};
