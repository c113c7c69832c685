#pragma once
// The one way the program opens anything outside itself: exported files, attached files, the
// user guide, e-mail addresses and web pages go to the desktop's "open" action.
#include <QString>

#include "shell/data/Links.h"

class TMisc
{
public:
    // Hands sCommand to the desktop shell as it stands; the answer is ignored and nothing is
    // reported (a missing file or an unhandled link simply opens nothing).
    static void Open(const QString &sCommand);
};
