#pragma once
// The long-lived windows a CallerKey names, for the dialogs that write their result into them.
#include "common/CallerKey.h"

class TDocumentEditor;
class TCardWindow;

// The document editor the key names (the quote or the invoice editor, for the editor itself or
// one of its item rows); nullptr for any other key, or before the editors exist.
TDocumentEditor *CallerEditor(const CallerKey &key);

// The card the key names ("clienti", "fornitori", "magazzino"); nullptr for any other key, or
// while that card is not built or not created.
TCardWindow *CallerCard(const CallerKey &key);
