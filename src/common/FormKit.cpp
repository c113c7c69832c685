/*
 * Builds the shared pieces of the windows and wires their behaviour through event filters
 * installed on the controls they watch. Each filter has its control as QObject parent, so it is
 * deleted with that control. The focus-frame, province, Enter-link, cut and field-steps filters
 * each handle one concern, and most of them pass events on untouched. WireFieldInputs turns an
 * input table into an Enter ring: it sets each TEdit's typing limit and number reader, installs a
 * FieldStepsFilter where the field has text steps or a leaving rule, and then hands the links to
 * WireEnterKeyChain. Leaving steps and the province upper-casing run only when
 * FocusLeavesWithinWindow holds for the focus-out event.
 */
#include "common/FormKit.h"

#include "common/data/Provinces.h"
#include "common/data/Text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>

#include <algorithm>

namespace {

// Shows the frame while the control has the focus.
class FocusFrameFilter : public QObject
{
public:
    // The filter belongs to the control; the frame is only pointed to, not owned.
    FocusFrameFilter(QWidget *control, QFrame *frame) : QObject(control), m_frame(frame) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::FocusIn)
            m_frame->show();
        else if (ev->type() == QEvent::FocusOut)
            m_frame->hide();
        // Focus events are never consumed here, so the control still gets them after the frame is
        // shown or hidden.
        return QObject::eventFilter(obj, ev);
    }

private:
    QFrame *m_frame;
};

// The province box: the list selection dropped on entry, the exit rule. The combo box holds the
// focus for its line edit, whose own guard keeps what the user brings in to two characters.
class ProvinceFilter : public QObject
{
public:
    ProvinceFilter(QComboBox *combo, bool upperOnExit) : QObject(combo), m_combo(combo), m_upperOnExit(upperOnExit) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        switch (ev->type()) {
        case QEvent::FocusIn: {
            // The selection of the list goes; the text stays.
            const QString text = m_combo->currentText();
            // setCurrentIndex(-1) also empties the line edit of an editable box, which is why the
            // saved text is put back afterwards.
            if (m_combo->currentIndex() != -1) {
                m_combo->setCurrentIndex(-1);
                m_combo->setEditText(text);
            }
            break;
        }
        case QEvent::FocusOut:
            if (m_upperOnExit && FocusLeavesWithinWindow(m_combo, static_cast<QFocusEvent *>(ev))) {
                const QString t = UpperTrimmedText(m_combo->currentText());
                // The text is rewritten only when trimming and upper-casing change it: " mi"
                // becomes "MI", while "MI" is left alone.
                if (t != m_combo->currentText())
                    m_combo->setEditText(t);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    QComboBox *m_combo;
    bool m_upperOnExit;
};

bool IsKeypadDecimalKey(const QKeyEvent *e)
{
    return (e->modifiers() & Qt::KeypadModifier) && (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma);
}

// One link of an Enter key chain.
class EnterLinkFilter : public QObject
{
public:
    // The link is copied, and the filter is parented to the link's field.
    EnterLinkFilter(const EnterLink &link, Qt::FocusReason reason) : QObject(link.field), m_link(link), m_reason(reason) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return QObject::eventFilter(obj, ev);
        auto *e = static_cast<QKeyEvent *>(ev);
        if (m_link.filter == KeyFilter::DecimalComma && IsKeypadDecimalKey(e)) {
            // The keypad's decimal key types the decimal comma, whatever the keyboard layout.
            QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, e->modifiers() & ~Qt::KeypadModifier, QStringLiteral(","),
                            e->isAutoRepeat(), e->count());
            QCoreApplication::sendEvent(obj, &comma);
            return true;
        }
        if (IsEnterKey(e)) {
            // With no next field, Enter is handed on to the field itself.
            if (!m_link.next)
                return false;
            m_link.next->setFocus(m_reason);
            return true;
        }
        // A key the filter refuses is consumed; an accepted key goes on to the field.
        return !KeyPassesFilter(e, m_link.filter);
    }

private:
    EnterLink m_link;
    Qt::FocusReason m_reason;
};

class CutOnKeyReleaseFilter : public QObject
{
public:
    CutOnKeyReleaseFilter(QLineEdit *edit, int length, std::function<void()> onCut)
        : QObject(edit), m_edit(edit), m_length(length), m_onCut(std::move(onCut))
    {
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // The cut happens only on key release, so extra text stays visible until the key comes up.
        // With length 5, "abcdef" becomes "abcde".
        if (ev->type() == QEvent::KeyRelease && m_edit->text().size() > m_length) {
            m_edit->setText(LeftChars(m_edit->text(), quint16(m_length)));
            if (m_onCut)
                m_onCut();
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    QLineEdit *m_edit;
    int m_length;
    std::function<void()> m_onCut;
};

// The key-release and leaving steps of one field of an input table.
class FieldStepsFilter : public QObject
{
public:
    FieldStepsFilter(QWidget *field, QLineEdit *edit, const FieldInput &input)
        : QObject(field), m_edit(edit), m_release(input.onKeyRelease), m_leave(input.onLeave), m_rule(input.leaveRule)
    {
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // Release steps run after every released key in the field, navigation keys included.
        if (ev->type() == QEvent::KeyRelease && m_release != TextSteps::None) {
            ApplyTextStepsKeepingCursor(m_edit, m_release);
        } else if (ev->type() == QEvent::FocusOut && (m_leave != TextSteps::None || m_rule)
                   && FocusLeavesWithinWindow(m_edit, static_cast<QFocusEvent *>(ev))) {
            // The leaving steps run first, and the rule sees their result.
            QString text = ApplyTextSteps(m_edit->text(), m_leave);
            if (m_rule)
                text = m_rule(text);
            if (text != m_edit->text()) {
                m_edit->setText(text);
                // The cursor returns to the start only when the text was actually rewritten.
                m_edit->setCursorPosition(0);
            }
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    QLineEdit *m_edit;
    TextSteps m_release, m_leave;
    std::function<QString(const QString &)> m_rule;
};

// The line edit a field's text is in: the field itself, or the edit of an editable combo box.
QLineEdit *TextEditOf(QWidget *field)
{
    // A non-editable combo box has no line edit, so it gives nullptr and its caller skips the text
    // wiring.
    if (auto *e = qobject_cast<QLineEdit *>(field))
        return e;
    if (auto *c = qobject_cast<QComboBox *>(field))
        return c->lineEdit();
    return nullptr;
}

} // namespace

void SetSteelBlueBackground(QWidget *window)
{
    QPalette pal = window->palette();
    // ObjectMode makes 0..1 span the widget's own height, so the fade covers the whole window
    // whatever its size.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(0x46, 0x82, 0xB4)); // steel blue
    gradient.setColorAt(1, Qt::white);
    pal.setBrush(QPalette::Window, QBrush(gradient));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void CentreInWindow(QWidget *panel, const QWidget *window)
{
    // Clamping to 0 keeps the panel's top-left corner visible in a small window: a window 800 wide
    // with a panel 900 wide gives x = max(0, -50) = 0.
    panel->move(std::max(0, (window->width() - panel->width()) / 2), std::max(0, (window->height() - panel->height()) / 2));
}

QFrame *MakePanel(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &style)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(x, y, w, h);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(QString::fromLatin1(name), style));
    return f;
}

QLabel *MakeCaption(QWidget *parent, int x, int y, int w, const QString &text, const QString &style)
{
    // The label is made without a name, so it matches no "#name" style rule and no lookup by name.
    QLabel *l = MakeLabel(parent, "", x, y, w, 18, text);
    l->setObjectName(QString());
    l->setStyleSheet(style);
    return l;
}

QLabel *MakeCommandPicture(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text,
                           std::function<void()> onClick)
{
    QLabel *l = MakePictureButton(parent, name, x, y, w, h, QString(), std::move(onClick));
    l->setText(text);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: #00008B; font-family: Verdana; font-size: 9pt; "
                                    "border: 1px solid #B0C4DE; border-radius: 4px; background: #F5F8FF; }"));
    return l;
}

QFrame *AddFocusFrame(QWidget *control, int margin)
{
    // A control name of three characters or fewer gives the bare name "eff".
    const QByteArray name = "eff" + control->objectName().mid(3).toLatin1();
    QFrame *frame = MakeFocusFrame(control->parentWidget(), name.constData(), control);
    // For margin 3 the frame MakeFocusFrame returns is kept as is. Any other margin recomputes it
    // from the control's geometry: margin 5 on a control at (10,10) sized 100 by 22 gives (5,5)
    // sized 110 by 32.
    if (margin != 3)
        frame->setGeometry(control->geometry().adjusted(-margin, -margin, margin, margin));
    control->installEventFilter(new FocusFrameFilter(control, frame));
    return frame;
}

void SetCaptionName(QWidget *control, const QString &caption)
{
    // A caption of "Note:" becomes "Note". An empty caption leaves the accessible name unset, so a
    // warning names the field itself.
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    if (!name.isEmpty())
        control->setAccessibleName(name);
}

TEdit *MakeFramedEdit(QWidget *parent, const char *name, int x, int y, int w, int h, int maxLength)
{
    TEdit *e = MakeEdit(parent, name, x, y, w, h, maxLength);
    AddFocusFrame(e);
    return e;
}

TEdit *MakeCaptionedEdit(QWidget *panel, const char *name, int x, int y, int w, int maxLength, const QString &caption)
{
    // The caption sits 19 pixels above the edit and is 40 pixels wider than it.
    if (!caption.isEmpty())
        MakeCaption(panel, x, y - 19, w + 40, caption);
    TEdit *e = MakeEdit(panel, name, x, y, w, 22, maxLength);
    e->setStyleSheet(FieldFontStyle);
    SetCaptionName(e, caption);
    AddFocusFrame(e);
    return e;
}

QComboBox *MakeProvinceBox(QWidget *panel, const char *name, int x, int y, int w, const QString &caption,
                           bool upperCaseOnExit, TextSteps whileTyping)
{
    MakeCaption(panel, x, y - 19, w, caption);
    // The box's text is in the program's edit: every way the user brings text in keeps one line
    // and two characters, as in every edit.
    auto *edit = new TEdit;
    // The limit lives on the TEdit, so it holds for pasted and committed text as well as for typed
    // keys.
    edit->setUserMaxLength(2);
    QComboBox *c = MakeCombo(panel, name, x, y, w, 22, ProvinceCodes(), edit);
    c->setStyleSheet(FieldFontStyle);
    SetCaptionName(c, caption);
    AdjustWhileTyping(edit, whileTyping);
    AddFocusFrame(c);
    c->installEventFilter(new ProvinceFilter(c, upperCaseOnExit));
    return c;
}

bool KeyPassesFilter(const QKeyEvent *e, KeyFilter filter)
{
    // A key held with Ctrl alone (with Alt it types a character on some keyboards) is a shortcut,
    // whatever character the platform reports with it.
    return KeyPassesFilter(filter, e->key(), IsShortcutModifiers(e->modifiers()) ? QString() : e->text());
}

void WireEnterKeyChain(const std::vector<EnterLink> &links, Qt::FocusReason reason)
{
    for (const EnterLink &link : links) {
        link.field->installEventFilter(new EnterLinkFilter(link, reason));
        // What is pasted or committed into the field meets the same characters as its keys.
        if (auto *edit = qobject_cast<TEdit *>(TextEditOf(link.field)); edit && link.filter != KeyFilter::Any)
            edit->setCharacterFilter(link.filter);
    }
}

void WireEnterRing(const QList<QWidget *> &ring, Qt::FocusReason reason)
{
    std::vector<EnterLink> links;
    for (qsizetype i = 0; i < ring.size(); ++i)
        links.push_back({ring.at(i), ring.at((i + 1) % ring.size())});
    WireEnterKeyChain(links, reason);
}

void WireFieldInputs(const std::vector<FieldInput> &ring, Qt::FocusReason reason)
{
    std::vector<EnterLink> links;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const FieldInput &input = ring[i];
        links.push_back({input.field, ring[(i + 1) % ring.size()].field, input.filter});
        if (auto *t = qobject_cast<TEdit *>(input.field)) {
            // maxLength 0 keeps the limit the edit was made with.
            if (input.maxLength > 0)
                t->setUserMaxLength(input.maxLength);
            // The number reader is set on every TEdit of the table, even when it is nullptr.
            t->setNumberReader(input.readsNumber);
            // A number box judges what is brought in by the text its leaving steps will leave.
            if (input.readsNumber && (input.onLeave != TextSteps::None || input.leaveRule))
                t->setLeavingRule([steps = input.onLeave, rule = input.leaveRule](const QString &text) {
                    const QString stepped = ApplyTextSteps(text, steps);
                    return rule ? rule(stepped) : stepped;
                });
        }
        QLineEdit *edit = TextEditOf(input.field);
        // A field with no line edit still joins the Enter ring, but it gets no typing adjustment
        // and no step filter.
        if (!edit)
            continue;
        AdjustWhileTyping(edit, input.whileTyping);
        if (input.onKeyRelease != TextSteps::None || input.onLeave != TextSteps::None || input.leaveRule)
            input.field->installEventFilter(new FieldStepsFilter(input.field, edit, input));
    }
    // The Enter links are wired last, after every field has been configured.
    WireEnterKeyChain(links, reason);
}

void SetNumberLeavingRule(TEdit *box, QString (*leaveRule)(const QString &), NumberReader reader, int fieldRoom)
{
    // OnExit rewrites the text with the same leaveRule that setLeavingRule gives the box, so what
    // the box accepts matches what leaving produces.
    box->OnExit = [box, leaveRule] {
        // A rewritten text shows from its beginning, as a loaded one does.
        const QString text = leaveRule(box->text());
        if (text != box->text()) {
            box->setText(text);
            box->setCursorPosition(0);
        }
    };
    box->setNumberReader(reader);
    box->setLeavingRule(leaveRule);
    // fieldRoom 0 makes the typing limit the only bound.
    box->setFieldRoom(fieldRoom);
}

void CutOnKeyRelease(QLineEdit *edit, int length, std::function<void()> onCut)
{
    edit->installEventFilter(new CutOnKeyReleaseFilter(edit, length, std::move(onCut)));
}

void SetStatusHints(QLabel *panInfo, const std::vector<std::pair<QWidget *, QString>> &hints)
{
    for (const auto &[control, hint] : hints)
        SetStatusHint(control, panInfo, hint);
}

void ClearHintsOnMouseMove(QLabel *panInfo, const QList<QWidget *> &backgrounds)
{
    for (QWidget *w : backgrounds)
        ClearHintOnMouseMove(w, panInfo);
}
