#pragma once
// The long-lived windows a CallerKey names, for the dialogs that write their result into them.
#include "common/data/CallerKey.h"
#include "common/data/Record.h"

class TDocumentEditor;
class TCardWindow;

// The document editor the key names (the quote or the invoice editor, for the editor itself or
// one of its item rows); nullptr for any other key, or before the editors exist.
TDocumentEditor *CallerEditor(const CallerKey &key);

// The card the key names ("clienti", "fornitori", "magazzino"); nullptr for any other key, or
// while that card is not built or not created.
TCardWindow *CallerCard(const CallerKey &key);

// A record picked from a list brought onto the card the key names: every field loaded and its
// record number shown. False, and nothing written, when the key names no card that is there.
bool ShowOnCallerCard(const CallerKey &key, const Record &record, int number);
