/*
 * Builds the login window, the program's main form. OK stays disabled until the trimmed password
 * is non-empty. OK or Enter calls CheckLogin: a correct password replaces the login with the
 * window given to setShownOnLogin, a wrong one clears the field, and a read error shows its cause.
 * Esci and closing the window end the program. Cambia password swaps the login for
 * frmCambiaPassword, which comes back through ShowAgainFrom.
 */
#include "shell/Password.h"

#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "common/data/Messages.h"
#include "common/data/Text.h"
#include "shell/CambiaPassword.h"
#include "shell/data/Crypt.h"
#include "shared_dialogs/data/Pictures.h"

#include <QKeyEvent>

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Accesso"), false, parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setFixedSize(440, 300);
    imgLogo = MakeLabel(this, "imgLogo", 0, 0, 440, 96, QString());
    imgLogo->setPixmap(BannerPicture(440, 96, QStringLiteral("Velmora"), QStringLiteral("Accesso al programma")));
    MakeLabel(this, "lblIstruzioni", 30, 114, 380, 22, QStringLiteral("Immetti la password e premi OK."));
    txtPassword = MakeEdit(this, "txtPassword", 30, 144, 380, 36);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    effPassword = AddFocusFrame(txtPassword);
    cmdOK = MakeButton(this, "cmdOK", 30, 200, 120, 34, QStringLiteral("OK"));
    // Disabled at start because the field is empty; updateOK enables it as text arrives.
    cmdOK->setEnabled(false);
    cmdEsci = MakeButton(this, "cmdEsci", 160, 200, 120, 34, QStringLiteral("Esci"));
    btnCambiaPassword = MakeButton(this, "btnCambiaPassword", 290, 200, 120, 34, QStringLiteral("Cambia password"));

    // Enter is consumed even when the field holds only blanks, and then nothing is checked, which
    // is the same rule updateOK applies to the button. Other keys return false.
    txtPassword->OnKeyDown = [this](QKeyEvent *e) {
        if (!IsEnterKey(e))
            return false;
        if (!Trim(txtPassword->text()).isEmpty())
            cmdOKClick();
        return true;
    };
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { updateOK(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
    connect(btnCambiaPassword, &QPushButton::clicked, this, [this] { btnCambiaPasswordClick(); });
}

void TfrmPassword::updateOK() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

void TfrmPassword::cmdOKClick()
{
    QString cause;
    // The password is checked as typed, untrimmed, although only its trimmed form decides whether
    // OK is enabled.
    switch (CheckLogin(txtPassword->text(), &cause)) {
    case LoginResult::Correct:
        // m_shownOnLogin is a QPointer, so it is null if that window was deleted or never set.
        ShowInstead(m_shownOnLogin, this);
        break;
    case LoginResult::Wrong:
        PlainMessage(WrongPasswordMessage);
        txtPassword->clear();
        txtPassword->setFocus();
        break;
    case LoginResult::ReadError:
        // Unlike a wrong password, a read error leaves the field's text in place.
        PlainMessage(WithFailureCause(PasswordReadErrorMessage, cause));
        break;
    }
}

void TfrmPassword::cmdEsciClick()
{
    // The login is hidden before TerminateApplication runs.
    hide();
    TerminateApplication();
}

void TfrmPassword::btnCambiaPasswordClick() { ShowInstead(frmCambiaPassword, this); }

void TfrmPassword::ShowAgainFrom(QWidget *left)
{
    txtPassword->clear();
    // The focus is set after the swap, so it lands in the login that is now shown.
    ShowInstead(this, left);
    txtPassword->setFocus();
}

// Closing the login ends the program, like "Esci".
void TfrmPassword::FormClose() { cmdEsciClick(); }
