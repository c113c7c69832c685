#pragma once
// The controls every window is built from, made in code one line each, and the screen habits
// they share: typing limits, key filters, enter and exit rules, focus frames, status hints.
#include "common/data/KeyFilter.h"
#include "common/data/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <utility>

class QFocusEvent;
class QKeyEvent;
class QMenu;

// Every pop-up menu of the program (an edit's right-click menu above all) in the desktop's
// normal menu font, never in the large or bold font of the control it belongs to. Installed
// once on the application; false without one.
bool InstallNormalMenuFont();
// The style that gives a menu the normal menu font.
QString NormalMenuFontStyle();

// A single-line edit whose length limit binds only what the user types or pastes: text the
// program sets stays whole. Every way the user brings text in (typing, a key held with Ctrl+Alt,
// an input method's commit, Ctrl+V, "Incolla" of the context menu, the middle button, a drop)
// goes through one guard, GuardedInsertion with the edit's character filter, number reader and
// leaving rule, limit and text: control characters are dropped (a Tab becomes a blank); a number
// box takes a brought or committed text only whole, when the box's whole text then reads as a
// number and what its leaving rule will make of it fits and reads back, and a digits-only box
// only whole digits that fit; into a text box it is cut to the room the limit
// leaves; a typed text Windows-1252 cannot hold is refused (pasted text is checked when the
// record is stored). A brought text refused beeps. A paste is one undo step of its own. Line
// breaks never stay in the text, whoever sets it. Handlers: OnEnter (focus in), OnExit (the focus
// moving elsewhere in the window, FocusLeavesWithinWindow), OnKeyDown (a key press; return true
// to swallow it, like a key whose code and character were cleared).
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);
    void setUserMaxLength(int n) { m_maxLength = n; }
    int userMaxLength() const { return m_maxLength; }
    // The characters the edit takes (the key filter its Enter chain judges keys by).
    void setCharacterFilter(KeyFilter filter) { m_filter = filter; }
    KeyFilter characterFilter() const { return m_filter; }
    // A number box: how its leaving rule reads the number (nullptr: not a number box), the rule
    // itself and the characters its record field holds (0: as many as the typing limit). What
    // the user brings in is taken only when the box's text then reads as a number and the text
    // the rule will make of it fits and reads back (NumberBoxTakes).
    void setNumberReader(NumberReader reader) { m_readsNumber = reader; }
    NumberReader numberReader() const { return m_readsNumber; }
    void setLeavingRule(LeavingRule rule) { m_leaves = std::move(rule); }
    void setFieldRoom(int n) { m_fieldRoom = n; }
    // The edit's context menu, whose paste ("edit-paste") goes through the guard; the caller owns it.
    QMenu *makeContextMenu();

    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<bool(QKeyEvent *)> OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    // Text the user brings in, at the cursor in place of the selection, through the guard; a
    // brought text refused beeps.
    void insertFromUser(const QString &text, TextRoute route);
    // Where a text goes in, for the guard: the edit's text, `replaced` characters from `at` replaced.
    InsertionSite siteAt(const QString &text, int at, int replaced) const;

private:
    // Ends the undo step the edit is in, so that what comes next is undone on its own.
    void closeUndoStep();

    int m_maxLength = 0; // 0: no limit
    KeyFilter m_filter = KeyFilter::Any;
    NumberReader m_readsNumber = nullptr;
    LeavingRule m_leaves;
    int m_fieldRoom = 0; // 0: as the typing limit
};

// A push button that Enter and the keypad's Enter press as the space bar does, and that draws a
// frame inside its edge while it has the focus, however the focus came to it (an Enter chain
// moves it there without a key the style would count as keyboard navigation).
class TButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};

// The status line of a window (panInfo): each hint is shown whole in the line's box. A text
// wider than the box at the design font is drawn at the largest smaller size that fits it on
// one line, down to kStatusLineMinPointSize; past that it wraps.
class TStatusLine : public QLabel
{
    Q_OBJECT
public:
    explicit TStatusLine(QWidget *parent = nullptr);
    // The font the current text is drawn with.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent *e) override;
};
constexpr double kStatusLineMinPointSize = 8;

// The largest size, from font's own down to minPointSize in half points, at which text fits on
// one line in width pixels (minPointSize when none does).
QFont FontFittingWidth(const QFont &font, const QString &text, int width, double minPointSize);
bool IsEnterKey(const QKeyEvent *e);
// True when the focus leaving control moves to another place of the same window (Tab, Enter's
// ring, a click, the program's own move, the window releasing the focus before it goes): only
// then does a control's exit rule run. A message box, a dialog, a menu or another window taking
// the focus leaves the text as the user typed it.
bool FocusLeavesWithinWindow(const QWidget *control, const QFocusEvent *e);
// Rewrites the edit's whole text through the steps; the cursor stays by the character it was
// next to (a trim moves it back by the characters removed in front). Nothing happens when the
// steps leave the text as it is.
void ApplyTextStepsKeepingCursor(QLineEdit *edit, TextSteps steps);
// After each change the user makes (never text the program sets), the text goes through the steps.
void AdjustWhileTyping(QLineEdit *edit, TextSteps steps);
// Fiscal codes, IBANs and the like: each change the user makes leaves the text trimmed and its
// ASCII letters upper-cased, the cursor kept where it was; text the program sets is untouched.
void TrimAndUpperCaseWhileTyping(QLineEdit *edit);

TEdit *MakeEdit(QWidget *parent, const char *name, int x, int y, int w, int h, int maxLength = 0);
QLabel *MakeLabel(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text);
// A TButton that is never the dialog's default: Enter presses the focused button only.
QPushButton *MakeButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text);
// A check box whose text needs more than w gets the width it needs, as far as its parent has room.
QCheckBox *MakeCheck(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text);
// An editable combo with a fixed item list, no completer, empty text at start; its text is in
// edit when one is given (the combo takes it), in a plain line edit otherwise.
QComboBox *MakeCombo(QWidget *parent, const char *name, int x, int y, int w, int h, const QStringList &items,
                     QLineEdit *edit = nullptr);
// The status line with its design text and font.
TStatusLine *MakeStatusLine(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text, const QFont &font);
// A hidden label that carries its window's own state (lblFile, lblAnno, ...).
QLabel *MakeHiddenLabel(QWidget *parent, const char *name, const QString &text = QString());
// A label used as a link: dark blue, orange while pressed; clicked runs onClick.
QLabel *MakeLink(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text, std::function<void()> onClick);
// A picture used as a button (never takes the focus).
QLabel *MakePictureButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &toolTipText,
                          std::function<void()> onClick);
// The yellow frame behind an edit, shown while it has the focus.
QFrame *MakeFocusFrame(QWidget *parent, const char *name, QWidget *edit);

// The control under the mouse puts its hint into panInfo.
void SetStatusHint(QWidget *control, QLabel *panInfo, const QString &hint);
// Moving over this background empties panInfo.
void ClearHintOnMouseMove(QWidget *background, QLabel *panInfo);

// Runs onClick when the widget is clicked (pictures, labels).
void OnClick(QWidget *w, std::function<void()> onClick);
