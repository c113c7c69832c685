#pragma once
// The long-lived windows a CallerKey names, for the dialogs that write their result into them.
#include "common/CallerKey.h"

class TDocumentEditor;

// The document editor the key names (the quote or the invoice editor, for the editor itself or
// one of its item rows); nullptr for any other key, or before the editors exist.
TDocumentEditor *CallerEditor(const CallerKey &key);
