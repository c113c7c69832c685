#pragma once
// CallerKey: the keys that name the program's long-lived windows (and, for an editor's item
// row, the row): "preventivi", "fatture", "pre_art_01" ... "pre_art_30", "fat_art_01" ...
// "fat_art_30", "clienti", "fornitori", "magazzino". The year menus keep in their own lblMemory
// the key of the window they show next; no window hands another its key.
#include "common/data/DocumentRecord.h"

#include <QString>
#include <optional>

enum class CallerWindow { None, QuoteEditor, InvoiceEditor, Customers, Suppliers, Products };

struct CallerKey
{
    CallerWindow window = CallerWindow::None;
    int row = 0; // 1..30 for an editor's item row, 0 for the window as a whole

    // The key in a label's text, compared after trimming; any other text gives None.
    static CallerKey Parse(const QString &text);
    // The key of a document editor, or of one of its item rows (1..30).
    static CallerKey Editor(DocumentKind kind, int row = 0);

    // The key as a caller writes it; empty for None.
    QString text() const;
    // The kind of the document editor the key names; nothing for any other window.
    std::optional<DocumentKind> documentKind() const;

    bool operator==(const CallerKey &) const = default;
};
