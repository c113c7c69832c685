/*
 * Hands the command, unchanged, to ShellOpen.
 */
#include "shared_dialogs/OpenURL.h"

#include "common/Dialogs.h"

void TMisc::Open(const QString &sCommand) { ShellOpen(sCommand); }
