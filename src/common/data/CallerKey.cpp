/*
 * Maps window keys to CallerKey values and back through one table of windows. Parse walks the
 * table matching either a whole key or, for the two editors, a row prefix plus two digits. text()
 * walks the same table the other way to rebuild the key.
 */
#include "common/data/CallerKey.h"

#include "common/data/Text.h"

namespace {

struct WindowKey
{
    CallerWindow window;
    const char *key;
    const char *rowPrefix; // the item rows' keys, for the editors
};

constexpr WindowKey kWindows[] = {
    {CallerWindow::QuoteEditor, "preventivi", "pre_art_"},
    {CallerWindow::InvoiceEditor, "fatture", "fat_art_"},
    {CallerWindow::Customers, "clienti", nullptr},
    {CallerWindow::Suppliers, "fornitori", nullptr},
    {CallerWindow::Products, "magazzino", nullptr},
};

} // namespace

CallerKey CallerKey::Parse(const QString &text)
{
    const QString key = Trim(text);
    for (const WindowKey &w : kWindows) {
        if (key == QLatin1String(w.key))
            return {w.window, 0};
        if (!w.rowPrefix)
            continue;
        const QLatin1String prefix(w.rowPrefix);
        // A row key is the prefix plus exactly two characters. "pre_art_07" gives QuoteEditor row
        // 7, while "pre_art_7" and "pre_art_00" match nothing, so the loop goes on to the next
        // window and the result is None.
        if (key.size() != prefix.size() + 2 || !key.startsWith(prefix))
            continue;
        const QString digits = key.mid(prefix.size());
        const int row = IsDigitsOnly(digits) ? digits.toInt() : 0;
        if (row >= 1 && row <= DocumentRowCount)
            return {w.window, row};
    }
    return {};
}

CallerKey CallerKey::Editor(DocumentKind kind, int row)
{
    return {kind == DocumentKind::Quote ? CallerWindow::QuoteEditor : CallerWindow::InvoiceEditor, row};
}

QString CallerKey::text() const
{
    for (const WindowKey &w : kWindows) {
        if (w.window != window)
            continue;
        if (row == 0)
            return QLatin1String(w.key);
        if (!w.rowPrefix)
            return QString();
        // Padded to two digits: row 7 gives "fat_art_07".
        return QLatin1String(w.rowPrefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    }
    return QString();
}

std::optional<DocumentKind> CallerKey::documentKind() const
{
    if (window == CallerWindow::QuoteEditor)
        return DocumentKind::Quote;
    if (window == CallerWindow::InvoiceEditor)
        return DocumentKind::Invoice;
    return std::nullopt;
}
