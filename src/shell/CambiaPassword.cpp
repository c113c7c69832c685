#include "shell/CambiaPassword.h"

#include "common/Dialogs.h"
#include "common/Text.h"
#include "shell/Crypt.h"
#include "shell/MenuForm.h"
#include "shell/Password.h"
#include "shell/Pictures.h"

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
    effPasswordOld = MakeFocusFrame(this, "effPasswordOld", txtPasswordOld);
    effPasswordNew = MakeFocusFrame(this, "effPasswordNew", txtPasswordNew);
    effConferma = MakeFocusFrame(this, "effConferma", txtConferma);
    cmdOK = MakeButton(this, "cmdOK", 160, 294, 120, 34, QStringLiteral("OK"));
    cmdOK->setEnabled(false);
    cmdEsci = MakeButton(this, "cmdEsci", 290, 294, 120, 34, QStringLiteral("Chiudi"));
    lblMemory = MakeHiddenLabel(this, "lblMemory");

    // Enter moves along the ring old -> new -> confirmation -> old; it never presses OK.
    const std::pair<TEdit *, QFrame *> ring[3] = {{txtPasswordOld, effPasswordOld}, {txtPasswordNew, effPasswordNew}, {txtConferma, effConferma}};
    for (int i = 0; i < 3; ++i) {
        TEdit *edit = ring[i].first;
        QFrame *frame = ring[i].second;
        TEdit *next = ring[(i + 1) % 3].first;
        edit->setEchoMode(QLineEdit::Password);
        edit->OnEnter = [frame] { frame->show(); };
        edit->OnExit = [frame] { frame->hide(); };
        edit->OnKeyDown = [next](QKeyEvent *e) {
            if (!IsEnterKey(e))
                return false;
            next->setFocus();
            return true;
        };
        connect(edit, &QLineEdit::textChanged, this, [this] { updateOK(); });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
}

// The edits' exit handlers use this window: they run while it is still whole.
TfrmCambiaPassword::~TfrmCambiaPassword()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void TfrmCambiaPassword::updateOK()
{
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty()
                      && !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    CenterOnScreen(this);
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::cmdOKClick()
{
    switch (ChangePassword(txtPasswordOld->text(), txtPasswordNew->text(), txtConferma->text())) {
    case PasswordChangeResult::Done:
        PlainMessage(PasswordChangedMessage);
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
        PlainMessage(PasswordChangeErrorMessage);
        break;
    }
}

void TfrmCambiaPassword::cmdEsciClick() { FormClose(); }

// Back to the login, with an empty password field.
void TfrmCambiaPassword::FormClose()
{
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    ShowInstead(frmPassword, this);
    frmPassword->txtPassword->setFocus();
}
