/*
 * Runs the password change dialog: three masked fields, an OK button that is enabled only while
 * all three hold non-blank text, and a close button. OK hands the untrimmed texts to
 * ChangePassword and answers each result with a message, clearing and refocusing only the fields
 * that must be typed again. Closing, whether after success or through Chiudi, runs the callback
 * given through handBackTo.
 */
#include "shell/CambiaPassword.h"

#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "common/data/Messages.h"
#include "common/data/Text.h"
#include "shell/data/Crypt.h"
#include "shared_dialogs/MenuForm.h"
#include "shared_dialogs/data/Pictures.h"

#include <QKeyEvent>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : TMainForm(QStringLiteral(" Cambia password"), false, parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setFixedSize(440, 360);
    imgLogo = MakeLabel(this, "imgLogo", 0, 0, 440, 96, QString());
    imgLogo->setPixmap(BannerPicture(440, 96, QStringLiteral("Velmora"), QStringLiteral("Cambio della password di accesso")));
    MakeLabel(this, "lblPasswordOld", 30, 118, 180, 30, QStringLiteral("Vecchia password:"));
    txtPasswordOld = MakeEdit(this, "txtPasswordOld", 210, 118, 200, 30);
    MakeLabel(this, "lblPasswordNew", 30, 166, 180, 30, QStringLiteral("Nuova password:"));
    txtPasswordNew = MakeEdit(this, "txtPasswordNew", 210, 166, 200, 30);
    MakeLabel(this, "lblConferma", 30, 214, 180, 30, QStringLiteral("Conferma nuova password:"));
    txtConferma = MakeEdit(this, "txtConferma", 210, 214, 200, 30);
    effPasswordOld = AddFocusFrame(txtPasswordOld);
    effPasswordNew = AddFocusFrame(txtPasswordNew);
    effConferma = AddFocusFrame(txtConferma);
    cmdOK = MakeButton(this, "cmdOK", 160, 294, 120, 34, QStringLiteral("OK"));
    // OK starts disabled because the fields start empty; updateOK enables it once all three hold
    // text.
    cmdOK->setEnabled(false);
    cmdEsci = MakeButton(this, "cmdEsci", 290, 294, 120, 34, QStringLiteral("Chiudi"));

    // Enter moves along the ring old -> new -> confirmation -> old; it never presses OK.
    WireEnterRing({txtPasswordOld, txtPasswordNew, txtConferma}, Qt::OtherFocusReason);
    for (TEdit *edit : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        edit->setEchoMode(QLineEdit::Password);
        // Every change re-runs updateOK, including the clear() calls in FormShow and cmdOKClick,
        // so clearing a field disables OK again.
        connect(edit, &QLineEdit::textChanged, this, [this] { updateOK(); });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
}

void TfrmCambiaPassword::updateOK()
{
    // A field holding only blanks counts as empty here, although ChangePassword later receives the
    // untrimmed texts.
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty()
                      && !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::FormShow()
{
    // The fields are emptied on every show, so a reopened window never shows the previous attempt.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    CenterOnScreen(this);
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::cmdOKClick()
{
    QString cause;
    // cause is read only in the Failed branch, where WithFailureCause adds it to the error
    // message.
    switch (ChangePassword(txtPasswordOld->text(), txtPasswordNew->text(), txtConferma->text(), &cause)) {
    case PasswordChangeResult::Done:
        PlainMessage(PasswordChangedMessage);
        // Success closes through FormClose, the same path that Chiudi takes.
        FormClose();
        break;
    case PasswordChangeResult::OldWrong:
        PlainMessage(OldPasswordWrongMessage);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        break;
    case PasswordChangeResult::NotConfirmed:
        PlainMessage(PasswordNotConfirmedMessage);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        break;
    case PasswordChangeResult::Unstorable:
        PlainMessage(PasswordUnstorableMessage);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        break;
    case PasswordChangeResult::Failed:
        // Failed leaves all three fields as typed, so the user can try again without retyping
        // them.
        PlainMessage(WithFailureCause(PasswordChangeErrorMessage, cause));
        break;
    }
}

void TfrmCambiaPassword::cmdEsciClick() { FormClose(); }

// Back to the login, with an empty password field.
void TfrmCambiaPassword::FormClose()
{
    if (m_back)
        m_back();
}
