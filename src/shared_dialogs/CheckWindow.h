#pragma once
// What the four check windows (fiscal code, VAT number, card number, IBAN) share: a banner, a
// prompt, one large edit, "Controlla" and "Chiudi". The verdict of a check is worked out by a
// plain function of the edit's text (a CheckOutcome); the window only shows it and closes or
// stays open as the outcome says.
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "common/Forms.h"
#include "shared_dialogs/data/Checks.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TCheckWindow : public TDialogForm
{
    Q_OBJECT
public:
    // editName names the edit (txtCodFisc, txtPartitaIva, ...); maxLength binds what the user
    // types, keys the keys that reach it (KeyFilter::Digits: only digits, Backspace, Delete, the
    // left and right arrows). Enter in the edit moves on to "Controlla" without running the check.
    TCheckWindow(QWidget *owner, const QString &caption, const QString &prompt, const char *editName, int maxLength,
                 KeyFilter keys);

    // The caller hands its field's text (already trimmed by the caller).
    void setCheckText(const QString &text) { edit->setText(text); }

    void FormShow() override;
    void btnControllaClick();
    void btnChiudiClick() { closeForm(); }

    QFrame *shpEsterno = nullptr;
    QFrame *shpInterno = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblTitolo = nullptr;
    TEdit *edit = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

protected:
    // The verdict for the edit's text as it stands.
    virtual CheckOutcome check(const QString &editText) const = 0;
    // After each change the user makes, the text becomes itself trimmed and upper-cased.
    void trimAndUpperCaseWhileTyping();
};

// The callers' protocol for a freshly created check window: hands it the caller's text trimmed,
// shows it modally and destroys it when the modal show returns.
void RunCheckWindow(TCheckWindow *window, const QString &text);
