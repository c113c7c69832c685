#include "common/data/KeyFilter.h"

#include "common/data/Cp1252.h"
#include "common/data/Text.h"

#include <qnamespace.h>

#include <algorithm>

bool RefusedBySetA(QChar c)
{
    const char16_t u = c.unicode();
    switch (u) {
    case 0x26: case 0x2F: case 0x3C: case 0x3E: // & / < >
    case 0x80: case 0xA3: case 0xB0:            // the control point U+0080, the pound and degree signs
    case 0xC4: case 0xD6: case 0xE4: case 0xF6: // Ä Ö ä ö
        return true;
    default:
        break;
    }
    // The accented letters of the set, upper case and lower case alike (ranges 0x20 apart).
    const char16_t base = (u >= 0xE0 && u <= 0xFC) ? char16_t(u - 0x20) : u;
    return (base >= 0xC0 && base <= 0xC2) || (base >= 0xC7 && base <= 0xCF) || (base >= 0xD1 && base <= 0xD4)
           || (base >= 0xD9 && base <= 0xDC);
}

bool RefusedBySetB(QChar c) { return c != QLatin1Char('&') && RefusedBySetA(c); }

bool KeyPassesFilter(KeyFilter filter, int key, const QString &text)
{
    switch (filter) {
    case KeyFilter::Any:
        return true;
    case KeyFilter::SetA:
    case KeyFilter::SetB: {
        // A key typing a character of the set goes no further; keys without one pass.
        if (text.size() != 1 || text.at(0).unicode() < 0x20 || text.at(0).unicode() > 0xFF)
            return true;
        return filter == KeyFilter::SetA ? !RefusedBySetA(text.at(0)) : !RefusedBySetB(text.at(0));
    }
    case KeyFilter::Digits:
    case KeyFilter::DecimalComma:
        break;
    }
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return false; // these do nothing in a number box
    default:
        break;
    }
    // Keys that type no character (Tab, Backspace, Delete, the side arrows, Enter, the editing
    // shortcuts held with Ctrl) pass; a typed character passes when it is a digit (or the comma).
    if (!TypesCharacter(text))
        return true;
    const QChar c = text.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (filter == KeyFilter::DecimalComma && c == QLatin1Char(','));
}

bool TypesCharacter(const QString &text)
{
    return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
}

bool IsShortcutModifiers(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
}

bool TextPassesFilter(KeyFilter filter, const QString &text)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    switch (filter) {
    case KeyFilter::Any:
        return true;
    case KeyFilter::Digits:
        return std::all_of(text.begin(), text.end(), digit);
    case KeyFilter::DecimalComma:
        return std::all_of(text.begin(), text.end(), [&](QChar c) { return digit(c) || c == QLatin1Char(','); });
    case KeyFilter::SetA:
        return std::none_of(text.begin(), text.end(), RefusedBySetA);
    case KeyFilter::SetB:
        return std::none_of(text.begin(), text.end(), RefusedBySetB);
    }
    return true;
}

bool NumberBoxTakes(const InsertionSite &site, const QString &whole)
{
    if (!site.readsNumber || !site.readsNumber(whole))
        return false;
    // The text the box will hold once it is left; a box without a leaving rule keeps it as it is.
    const QString held = site.leaves ? site.leaves(whole) : whole;
    const auto fits = [&](int room) { return room <= 0 || held.size() <= room; };
    if (!fits(site.maxLength) || !fits(site.fieldRoom) || !site.readsNumber(held))
        return false;
    // A number the rule writes in exponent form has sixteen digits or more written out.
    return !site.leaves || !held.contains(QLatin1Char('E'), Qt::CaseInsensitive);
}

std::optional<QString> GuardedInsertion(const InsertionSite &site, const QString &text, TextRoute route)
{
    QString t = WithoutControlCharacters(text);
    const int room = site.maxLength > 0 ? std::max(0, site.maxLength - (int(site.text.size()) - site.replaced)) : -1;
    const bool digitsBox = site.filter == KeyFilter::Digits || site.filter == KeyFilter::DecimalComma;
    if (route != TextRoute::Typed && (site.readsNumber || digitsBox)) {
        // A number or a code goes in whole or not at all: a part of it would be another one.
        if (t.isEmpty())
            return t;
        if (room >= 0 && t.size() > room)
            return std::nullopt;
        if (site.readsNumber) {
            const QString whole = site.text.left(site.at) + t + site.text.mid(site.at + site.replaced);
            return NumberBoxTakes(site, whole) ? std::optional<QString>(t) : std::nullopt;
        }
        return TextPassesFilter(site.filter, t) ? std::optional<QString>(t) : std::nullopt;
    }
    if (room >= 0 && t.size() > room) {
        t.truncate(room);
        if (!t.isEmpty() && t.back().isHighSurrogate())
            t.chop(1); // half a character is no character
    }
    if (t.isEmpty())
        return t;
    // The code page and the character sets bind what is typed; a brought text is held to them
    // when it is stored.
    if (route != TextRoute::Brought && (!IsCp1252(t) || !TextPassesFilter(site.filter, t)))
        return std::nullopt;
    return t;
}
