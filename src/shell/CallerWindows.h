#pragma once
// The long-lived windows a CallerKey names, for the dialogs that write their result into them.
#include "common/CallerKey.h"

class QWidget;
class TDocumentEditor;

// The document editor the key names (the quote or the invoice editor, for the editor itself or
// one of its item rows); nullptr for any other key, or before the editors exist.
TDocumentEditor *CallerEditor(const CallerKey &key);

// The card window the key names (the customer, supplier or product card); nullptr for any other
// key, or before the window set exists.
QWidget *CallerCard(const CallerKey &key);
