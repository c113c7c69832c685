/*
 * Builds the program's controls and the helpers they share. TEdit is a one-line edit: typing,
 * paste, input method commits, middle-button selection, drops and the context menu's paste all
 * pass through GuardedInsertion with the edit's filter, number, length and field limits. TButton
 * clicks on Enter and draws its own focus ring, and TStatusLine shrinks its font to fit. The Make*
 * factories place each control at fixed coordinates under its object name. Small event filters
 * turn labels into links and picture buttons and keep a hint panel in step with the mouse, and one
 * filter on the application gives every unstyled menu a normal font.
 */
#include "common/Controls.h"

#include "common/data/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    // The last guard, for text put in by any other way: an edit holds one line.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        // This catches text set by the program or by any path the overrides miss. Calling setText
        // fires this handler again, but the new text has no line break, so it returns at once. The
        // cursor keeps its place, clamped to the shorter text.
        if (!HasLineBreak(t))
            return;
        const int cursor = cursorPosition();
        setText(WithoutLineBreaks(t));
        setCursorPosition(std::min(cursor, int(text().size())));
    });
}

bool IsEnterKey(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

bool FocusLeavesWithinWindow(const QWidget *control, const QFocusEvent *e)
{
    // Switching to another window or opening a popup is not a move within the window, so OnExit
    // does not fire then.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return false;
    // The widget taking the focus is already the application's focus widget when the control
    // hears it go; none at all when the focus is released.
    const QWidget *next = QApplication::focusWidget();
    return !next || next->window() == control->window();
}

void ApplyTextStepsKeepingCursor(QLineEdit *edit, TextSteps steps)
{
    const QString text = edit->text();
    const QString clean = ApplyTextSteps(text, steps);
    if (clean == text)
        return;
    // Trimming removes leading characters up to code 32, so the cursor shifts left by their count.
    // For "  ab" with the cursor at 4, lead is 2 and the cursor lands at 2 in "ab". A cursor
    // inside the blanks clamps to 0.
    int lead = 0;
    if (steps == TextSteps::Trim || steps == TextSteps::TrimUpperCase)
        while (lead < text.size() && text.at(lead).unicode() <= 32)
            ++lead;
    const int cursor = std::clamp(edit->cursorPosition() - lead, 0, int(clean.size()));
    edit->setText(clean);
    edit->setCursorPosition(cursor);
}

void AdjustWhileTyping(QLineEdit *edit, TextSteps steps)
{
    if (steps == TextSteps::None)
        return;
    // textEdited fires only for the user's changes, never for text the program sets.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, steps] { ApplyTextStepsKeepingCursor(edit, steps); });
}

void TrimAndUpperCaseWhileTyping(QLineEdit *edit) { AdjustWhileTyping(edit, TextSteps::TrimUpperCase); }

InsertionSite TEdit::siteAt(const QString &current, int at, int replaced) const
{
    // Bundles the edit's limits with the text and the span about to be replaced, which
    // GuardedInsertion judges the new text against.
    return {m_filter, m_readsNumber, m_maxLength, current, at, replaced, m_leaves, m_fieldRoom};
}

void TEdit::closeUndoStep()
{
    // The edit starts a new undo step when its cursor moves; moving it away and back changes
    // nothing else. With a selection there is no need: replacing it is a step of its own.
    if (text().isEmpty() || hasSelectedText())
        return;
    // Signals are blocked, so the two cursor moves reach no cursorPositionChanged listener.
    const QSignalBlocker quiet(this);
    const int at = cursorPosition();
    // At position 0 the cursor steps right instead. This is why an empty text returns early: it
    // has no position 1.
    setCursorPosition(at == 0 ? 1 : at - 1);
    setCursorPosition(at);
}

void TEdit::insertFromUser(const QString &brought, TextRoute route)
{
    if (isReadOnly())
        return;
    // With a selection, the new text replaces it from its start; otherwise it goes in at the
    // cursor.
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const std::optional<QString> t = GuardedInsertion(siteAt(text(), at, selectionLength()), brought, route);
    // No value means refused: brought text beeps, while typed or committed text is refused
    // silently. An empty result inserts nothing.
    if (!t) {
        if (route == TextRoute::Brought)
            QApplication::beep();
        return;
    }
    if (t->isEmpty())
        return;
    // Brought text gets an undo step of its own on both sides, so one undo removes the whole paste
    // or drop and nothing typed around it.
    if (route == TextRoute::Brought)
        closeUndoStep();
    insert(*t);
    if (route == TextRoute::Brought)
        closeUndoStep();
}

void TEdit::keyPressEvent(QKeyEvent *e)
{
    // OnKeyDown gets the first look at every key; a true result swallows it.
    if (OnKeyDown && OnKeyDown(e))
        return; // swallowed
    // The paste shortcut bypasses the base class paste, so clipboard text is limited like typed
    // text.
    if (e->matches(QKeySequence::Paste)) {
        insertFromUser(QApplication::clipboard()->text(), TextRoute::Brought);
        return;
    }
    // A key that types a character, Ctrl+Alt keys (AltGr on some systems) included, types it
    // through the guard; the edit's own handling would let it past the limit.
    if (TypesCharacter(e->text()) && !IsShortcutModifiers(e->modifiers()) && !isReadOnly()) {
        insertFromUser(e->text(), TextRoute::Typed);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::inputMethodEvent(QInputMethodEvent *e)
{
    // Dead keys and compose sequences arrive here as a commit, under the same rule.
    const QString commit = e->commitString();
    // A read-only edit, or a pure composition update with nothing committed, goes to the base
    // class unchanged.
    if (isReadOnly() || commit.isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // The edit first takes out its selection, then replaces the characters the commit names
    // around the cursor with it.
    QString current = text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        cursor = selectionStart();
        current.remove(cursor, selectionLength());
    }
    // replacementStart counts from the cursor. Both values are clamped so the span stays inside
    // the text; e.g. with the cursor at 2 and a start of -5, at becomes 0.
    const int at = std::clamp(cursor + e->replacementStart(), 0, int(current.size()));
    const int replaced = std::clamp(e->replacementLength(), 0, int(current.size()) - at);
    const std::optional<QString> t = GuardedInsertion(siteAt(current, at, replaced), commit, TextRoute::Committed);
    // When the guard accepts the commit whole, the original event passes on with its replacement
    // and attributes untouched.
    if (t && *t == commit) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    if (!t)
        QApplication::beep();
    // What the input method is composing still shows; the commit goes in as far as the rule lets it.
    QInputMethodEvent guarded(e->preeditString(), e->attributes());
    if (t && !t->isEmpty())
        guarded.setCommitString(*t, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&guarded);
    // Acceptance is copied back so the sender learns what the base class did with the substitute
    // event.
    e->setAccepted(guarded.isAccepted());
}

QMenu *TEdit::makeContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The standard paste entry is known by its text ("Incolla", as the edit's own translation says).
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (!action->text().startsWith(pasteText))
            continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        // All connections from the action to this edit, including its built-in paste, are dropped
        // before the guarded paste is connected, so a click pastes once.
        QObject::disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this,
                [this] { insertFromUser(QApplication::clipboard()->text(), TextRoute::Brought); });
        break;
    }
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = makeContextMenu();
    // Deleting the menu on close means each right click leaves no menu behind, since popup returns
    // at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the selection of the system, where there is one.
    if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        // The selection is dropped first, so the system selection goes in at the cursor instead of
        // replacing selected text.
        deselect();
        insertFromUser(QApplication::clipboard()->text(QClipboard::Selection), TextRoute::Brought);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TEdit::dropEvent(QDropEvent *e)
{
    // A move within the edit brings nothing new; anything else is dropped through the guard.
    if (e->source() == this || isReadOnly() || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    // A drop replaces no selection: it goes in where it falls.
    const int at = cursorPositionAt(e->position().toPoint());
    const std::optional<QString> t = GuardedInsertion(siteAt(text(), at, 0), e->mimeData()->text(), TextRoute::Brought);
    if (!t || t->isEmpty()) {
        if (!t)
            QApplication::beep();
        e->ignore();
        return;
    }
    // A substitute event carries the guarded text in place of the dragged data. Its drop action
    // and acceptance are copied back to the original event so the drag source sees the outcome.
    QMimeData guarded;
    guarded.setText(*t);
    QDropEvent copy(e->position(), e->possibleActions(), &guarded, e->buttons(), e->modifiers(), e->type());
    copy.setDropAction(e->dropAction());
    // Like a paste, the drop becomes an undo step of its own.
    closeUndoStep();
    QLineEdit::dropEvent(&copy);
    e->setDropAction(copy.dropAction());
    e->setAccepted(copy.isAccepted());
    closeUndoStep();
}

void TEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (OnEnter)
        OnEnter();
}

void TEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // OnExit runs only when the focus moves to another control of the same window, or is released.
    if (OnExit && FocusLeavesWithinWindow(this, e))
        OnExit();
}

TEdit *MakeEdit(QWidget *parent, const char *name, int x, int y, int w, int h, int maxLength)
{
    auto *e = new TEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, h);
    e->setUserMaxLength(maxLength);
    return e;
}

QLabel *MakeLabel(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    return l;
}

TButton::TButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // With neither auto-default nor default set, Enter in another control never clicks this
    // button; the button answers Enter itself only while it has focus.
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent *e)
{
    // Enter without Ctrl or Alt clicks. A held key's repeats are swallowed, so one press gives one
    // click.
    if (IsEnterKey(e) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void TButton::paintEvent(QPaintEvent *e)
{
    QPushButton::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // A 2-pixel ring in the highlight colour, inset 3 pixels, marks the focus. The focus handlers
    // call update so the ring appears and disappears.
    p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 2, 2);
}

void TButton::focusInEvent(QFocusEvent *e)
{
    QPushButton::focusInEvent(e);
    update();
}

void TButton::focusOutEvent(QFocusEvent *e)
{
    QPushButton::focusOutEvent(e);
    update();
}

QPushButton *MakeButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text)
{
    auto *b = new TButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
}

QCheckBox *MakeCheck(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    if (!text.isEmpty() && parent)
        w = std::max(w, std::min(c->sizeHint().width(), parent->width() - x));
    c->setGeometry(x, y, w, h);
    return c;
}

QFont FontFittingWidth(const QFont &font, const QString &text, int width, double minPointSize)
{
    QFont f = font;
    // The size steps down by half a point while it stays above the minimum, and the first size
    // whose text fits wins. For 10pt with a minimum of 7 it tries 10, 9.5 and so on down to 7.5,
    // then returns 7 even if the text still overflows.
    for (double size = font.pointSizeF(); size > minPointSize; size -= 0.5) {
        f.setPointSizeF(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= width)
            return f;
    }
    f.setPointSizeF(minPointSize);
    return f;
}

TStatusLine::TStatusLine(QWidget *parent) : QLabel(parent) {}

QFont TStatusLine::fittedFont() const
{
    return FontFittingWidth(font(), text(), contentsRect().width(), kStatusLineMinPointSize);
}

void TStatusLine::paintEvent(QPaintEvent *e)
{
    // QFrame's paint draws only the frame, so QLabel does not also draw the text in the unfitted
    // font.
    QFrame::paintEvent(e);
    const QFont f = fittedFont();
    const QRect box = contentsRect();
    // The text stays on one line when the fitted font fits; when it is still too wide at the
    // minimum size, it wraps at words.
    const bool oneLine = QFontMetrics(f).horizontalAdvance(text()) <= box.width();
    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(box, int(alignment()) | (oneLine ? Qt::TextSingleLine : Qt::TextWordWrap), text());
}

TStatusLine *MakeStatusLine(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text, const QFont &font)
{
    auto *l = new TStatusLine(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    l->setFont(font);
    l->setText(text);
    return l;
}

QComboBox *MakeCombo(QWidget *parent, const char *name, int x, int y, int w, int h, const QStringList &items,
                     QLineEdit *edit)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, h);
    c->setEditable(true);
    if (edit)
        c->setLineEdit(edit);
    // Typed text is never added to the list, and without a completer nothing is filled in while
    // typing. The box starts with no item chosen and empty text.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCompleter(nullptr);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

QLabel *MakeHiddenLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->hide();
    return l;
}

namespace {

class ClickFilter : public QObject
{
public:
    ClickFilter(QObject *parent, std::function<void()> onClick, bool link)
        : QObject(parent), m_onClick(std::move(onClick)), m_link(link)
    {
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // Both installers (OnClick and MakeLink) put this filter only on widgets.
        auto *w = static_cast<QWidget *>(obj);
        // The press is eaten so the widget does not act on it; a link turns orange while held
        // down.
        if (ev->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(ev)->button() == Qt::LeftButton) {
            if (m_link)
                w->setStyleSheet(QStringLiteral("color: #FFA500;"));
            return true;
        }
        if (ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(ev)->button() == Qt::LeftButton) {
            if (m_link)
                w->setStyleSheet(QStringLiteral("color: #00008B;"));
            // The action fires only when the button is released inside the widget, so dragging off
            // cancels the click.
            if (w->rect().contains(static_cast<QMouseEvent *>(ev)->position().toPoint()) && m_onClick)
                m_onClick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onClick;
    bool m_link;
};

class HintFilter : public QObject
{
public:
    HintFilter(QObject *parent, QLabel *panInfo, QString hint, bool clear)
        : QObject(parent), m_panInfo(panInfo), m_hint(std::move(hint)), m_clear(clear)
    {
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // The QPointer becomes null if the panel is destroyed, and the filter then does nothing.
        if (!m_panInfo)
            return false;
        // The clearing filter empties the panel on any move over its background, while a control's
        // filter sets its hint on entering or moving. Both return false, so every control still
        // gets its own events.
        if (m_clear) {
            if (ev->type() == QEvent::MouseMove && obj == parent())
                m_panInfo->setText(QString());
        } else if (ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove) {
            m_panInfo->setText(m_hint);
        }
        return false;
    }

private:
    QPointer<QLabel> m_panInfo;
    QString m_hint;
    bool m_clear;
};

} // namespace

void OnClick(QWidget *w, std::function<void()> onClick) { w->installEventFilter(new ClickFilter(w, std::move(onClick), false)); }

QLabel *MakeLink(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text, std::function<void()> onClick)
{
    QLabel *l = MakeLabel(parent, name, x, y, w, h, text);
    l->setStyleSheet(QStringLiteral("color: #00008B;"));
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(new ClickFilter(l, std::move(onClick), true));
    return l;
}

QLabel *MakePictureButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &toolTipText,
                          std::function<void()> onClick)
{
    QLabel *l = MakeLabel(parent, name, x, y, w, h, QString());
    l->setFocusPolicy(Qt::NoFocus);
    l->setCursor(Qt::PointingHandCursor);
    l->setScaledContents(true);
    if (!toolTipText.isEmpty())
        l->setToolTip(toolTipText);
    OnClick(l, std::move(onClick));
    return l;
}

QFrame *MakeFocusFrame(QWidget *parent, const char *name, QWidget *edit)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(edit->geometry().adjusted(-3, -3, 3, 3));
    f->setStyleSheet(QStringLiteral("background-color: #FFFF00; border: none;"));
    f->hide();
    f->stackUnder(edit);
    return f;
}

void SetStatusHint(QWidget *control, QLabel *panInfo, const QString &hint)
{
    control->setMouseTracking(true);
    // A move over the control must not reach the background behind it, which would clear the hint.
    control->setAttribute(Qt::WA_NoMousePropagation);
    control->installEventFilter(new HintFilter(control, panInfo, hint, false));
}

void ClearHintOnMouseMove(QWidget *background, QLabel *panInfo)
{
    background->setMouseTracking(true);
    background->installEventFilter(new HintFilter(background, panInfo, QString(), true));
}

namespace {

// Gives each menu, as it is polished before its first showing, a style of its own in the normal
// menu font: a menu's own style wins over the font and style it would take from its control.
class NormalMenuFont : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polish comes before a menu's first showing. Only a menu without a style sheet gets one,
        // so a menu styled elsewhere keeps its own.
        if (event->type() == QEvent::Polish)
            if (auto *menu = qobject_cast<QMenu *>(watched); menu && menu->styleSheet().isEmpty())
                menu->setStyleSheet(NormalMenuFontStyle());
        return false;
    }
};

} // namespace

QString NormalMenuFontStyle()
{
    const QFont f = QApplication::font("QMenu");
    return QStringLiteral("QMenu { font-family: \"%1\"; font-size: %2pt; font-weight: normal; font-style: normal; }")
        .arg(f.family())
        .arg(f.pointSizeF() > 0 ? f.pointSizeF() : 9.0);
}

bool InstallNormalMenuFont()
{
    // The static pointer keeps repeat calls from installing a second filter. It becomes null if
    // the filter is destroyed with the application, so a later application gets a new one.
    static QPointer<NormalMenuFont> installed;
    // Without an application object there is nothing to filter, so the call reports false.
    if (!qApp)
        return false;
    if (!installed) {
        installed = new NormalMenuFont(qApp);
        qApp->installEventFilter(installed);
    }
    return true;
}
