#include "shell/CallerWindows.h"

#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"

TDocumentEditor *CallerEditor(const CallerKey &key)
{
    switch (key.window) {
    case CallerWindow::QuoteEditor:
        return frmPreventivi;
    case CallerWindow::InvoiceEditor:
        return frmFatture;
    default:
        return nullptr;
    }
}
