#include "shell/CallerWindows.h"

#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "warehouse/Magazzino.h"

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

QWidget *CallerCard(const CallerKey &key)
{
    if (key.row != 0)
        return nullptr;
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
