#pragma once
// The controls every window is built from, made in code one line each, and the screen habits
// they share: typing limits, key filters, enter and exit rules, focus frames, status hints.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

class QKeyEvent;

// A single-line edit whose length limit binds only what the user types or pastes: text the
// program sets stays whole. Handlers: OnEnter (focus in), OnExit (focus out), OnKeyDown (a key
// press; return true to swallow it, like a key whose code and character were cleared).
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);
    void setUserMaxLength(int n) { m_maxLength = n; }
    int userMaxLength() const { return m_maxLength; }

    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<bool(QKeyEvent *)> OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void insertFromUser(const QString &text);

private:
    int m_maxLength = 0; // 0: no limit
};

bool IsEnterKey(const QKeyEvent *e);
// Fiscal codes, IBANs and the like: each change the user makes leaves the text trimmed and its
// ASCII letters upper-cased, the cursor kept where it was; text the program sets is untouched.
void TrimAndUpperCaseWhileTyping(QLineEdit *edit);

TEdit *MakeEdit(QWidget *parent, const char *name, int x, int y, int w, int h, int maxLength = 0);
QLabel *MakeLabel(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text);
QPushButton *MakeButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text);
QCheckBox *MakeCheck(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text);
// An editable combo with a fixed item list, no completer, empty text at start.
QComboBox *MakeCombo(QWidget *parent, const char *name, int x, int y, int w, int h, const QStringList &items);
// A hidden label that carries state (lblMemory, lblFile, ...).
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
