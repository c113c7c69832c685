/*
 * Maps a CallerKey to the long-lived window it names by reading the global window pointers, and
 * loads a picked record onto the named card.
 */
#include "shell/CallerWindows.h"

#include "common/CardWindow.h"
#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "warehouse/Magazzino.h"

TDocumentEditor *CallerEditor(const CallerKey &key)
{
    // The global pointer is returned as it stands, so the result is nullptr until that editor has
    // been created.
    switch (key.window) {
    case CallerWindow::QuoteEditor:
        return frmPreventivi;
    case CallerWindow::InvoiceEditor:
        return frmFatture;
    default:
        return nullptr;
    }
}

TCardWindow *CallerCard(const CallerKey &key)
{
    switch (key.window) {
    case CallerWindow::Customers:
        return frmClienti;
    case CallerWindow::Suppliers:
        return frmFornitori;
    case CallerWindow::Products:
        return frmMagazzino;
    default:
        return nullptr;
    }
}

bool ShowOnCallerCard(const CallerKey &key, const Record &record, int number)
{
    TCardWindow *card = CallerCard(key);
    if (card)
        card->ShowCardRecord(record, number);
    // The result tells whether a card was found, not how ShowCardRecord went.
    return card != nullptr;
}
