#pragma once
// The form kit windows are built from, one level above the single controls of Controls.h: the
// style of the document windows, panels and captions, the focus frame, the edit with its caption
// and focus frame, the province box, the Enter key chain with the key filters of the number
// fields, the cut on key release, and the status hints wired from tables.
#include "common/Controls.h"
#include "common/data/KeyFilter.h"
#include "common/data/Numbers.h"
#include "common/data/Text.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;

// ---- Style of the document windows

inline const QString FieldFontStyle = QStringLiteral("font-family: Verdana; font-size: 12pt; font-weight: bold;");
inline const QString CaptionStyle = QStringLiteral("color: #00008B; font-family: Verdana;");
inline const QString BoldCaptionStyle = QStringLiteral("font-family: Verdana; font-weight: bold;");
inline const QString BoxStyle = QStringLiteral("background-color: white; border: 1px solid #A0A0A0;");
// The white rounded frame of a group of command pictures.
inline const QString CommandGroupStyle = QStringLiteral("background: white; border: 1px solid #A0A0A0; border-radius: 6px;");

// The grey rounded panel that holds the controls of a long-lived window.
inline const QString ContainerStyle = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D3D3D3, stop:1 white); border: 1px solid #A0A0A0; "
    "border-radius: 8px;");

// The background of the document and card windows: steel blue fading to white downwards.
void SetSteelBlueBackground(QWidget *window);
// Puts a panel in the middle of its window (a window calls it whenever it is resized).
void CentreInWindow(QWidget *panel, const QWidget *window);
// A frame whose style applies to itself alone, not to the controls inside it.
QFrame *MakePanel(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &style);
// A caption: a label without a name, one line high.
QLabel *MakeCaption(QWidget *parent, int x, int y, int w, const QString &text, const QString &style = CaptionStyle);
// A command picture of the document windows: a picture button showing its short caption.
QLabel *MakeCommandPicture(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text,
                           std::function<void()> onClick);

// ---- Focus frames

// The yellow frame behind a control, shown while it has the focus. It is named "eff" followed by
// the control's name without its three-letter prefix (txtNote: effNote) and stands margin pixels
// out of the control on every side. It hides before the control's exit rule runs.
QFrame *AddFocusFrame(QWidget *control, int margin = 3);
// The name a control is known by in messages (its accessible name): its caption without the colon.
void SetCaptionName(QWidget *control, const QString &caption);
// An edit with its focus frame.
TEdit *MakeFramedEdit(QWidget *parent, const char *name, int x, int y, int w, int h, int maxLength);
// The edit of a document window's blocks: bold Verdana, 22 high, its focus frame, and its caption
// (when not empty) above it.
TEdit *MakeCaptionedEdit(QWidget *panel, const char *name, int x, int y, int w, int maxLength, const QString &caption);

// ---- The province box

// An editable box offering ProvinceCodes, with its caption and focus frame: at most two
// characters typed, each change the user makes going through whileTyping (trimmed and
// upper-cased unless told otherwise); entering it drops the list's selection and keeps the text.
// With upperCaseOnExit the text is also trimmed and upper-cased on leaving (text the program put
// in included).
QComboBox *MakeProvinceBox(QWidget *panel, const char *name, int x, int y, int w, const QString &caption,
                           bool upperCaseOnExit, TextSteps whileTyping = TextSteps::TrimUpperCase);

// ---- Keys

// True when the key press passes the filter (the keypad's decimal key types the comma in the
// fields that take one: WireEnterKeyChain turns it into the comma first).
bool KeyPassesFilter(const QKeyEvent *e, KeyFilter filter);

// One link of an Enter key chain: Enter (either Enter key) moves the focus to next (when there
// is one) and goes no further; a key the filter refuses goes no further. What a change of the
// field's text sets off hangs on the text, never on the key.
struct EnterLink
{
    QWidget *field;
    QWidget *next;
    KeyFilter filter = KeyFilter::Any;
};
// EnterKeyChain: wires each link of the table; the next field takes the focus for the reason given.
void WireEnterKeyChain(const std::vector<EnterLink> &links, Qt::FocusReason reason = Qt::TabFocusReason);
// A closed ring: Enter in each field moves to the next one, from the last back to the first.
void WireEnterRing(const QList<QWidget *> &ring, Qt::FocusReason reason = Qt::TabFocusReason);

// A field whose text is cut to length characters after each key released in it; onCut runs
// after each cut.
void CutOnKeyRelease(QLineEdit *edit, int length, std::function<void()> onCut = {});

// ---- Field input

// One field of an input table: the field (a TEdit, or an editable combo box such as the province
// box), what the user may type into it and what becomes of its text.
struct FieldInput
{
    QWidget *field;
    int maxLength = 0;                        // what the user may type into a TEdit (0: as made)
    KeyFilter filter = KeyFilter::Any;
    TextSteps whileTyping = TextSteps::None;  // after each change the user types
    TextSteps onKeyRelease = TextSteps::None; // after each key released in the field, whatever the key
    TextSteps onLeave = TextSteps::None;      // when the focus leaves the field
    // Then, on leaving, the text becomes leaveRule(text) (a number's normalisation).
    std::function<QString(const QString &)> leaveRule = {};
    // A number box: how its leaving rule reads the text (ReadsAsNumberOrBlank). The box judges
    // what the user brings in whole by it and by the text its leaving steps and rule will make
    // of it, which must fit maxLength and read back (TEdit::setNumberReader, setLeavingRule).
    NumberReader readsNumber = nullptr;
};
// The field input controller: the fields form one Enter ring in the table's order (Enter in the
// last goes back to the first), and each gets its typing limit, key filter and text steps. The
// steps of typing and of key releases run on what the user does only; the leaving steps run
// whenever the focus leaves, on whatever text the field holds.
void WireFieldInputs(const std::vector<FieldInput> &ring, Qt::FocusReason reason = Qt::TabFocusReason);

// A number box outside an input table: on leaving (OnExit) its text becomes leaveRule(text), and
// what the user brings in is taken only when reader, which tells what leaveRule reads from what
// it would turn into its default (ReadsAsNumberOrBlank for every number rule of the program),
// takes the box's text as it would then be, and leaveRule's result of that text fits the box's
// typing limit and fieldRoom (the characters its record field holds; 0: the typing limit) and
// reader reads it back (NumberBoxTakes).
void SetNumberLeavingRule(TEdit *box, QString (*leaveRule)(const QString &), NumberReader reader = ReadsAsNumberOrBlank,
                          int fieldRoom = 0);

// ---- Status hints

// StatusHint: each control of the table puts its hint into panInfo while the mouse is over it.
void SetStatusHints(QLabel *panInfo, const std::vector<std::pair<QWidget *, QString>> &hints);
// Moving over any of these backgrounds empties panInfo.
void ClearHintsOnMouseMove(QLabel *panInfo, const QList<QWidget *> &backgrounds);
