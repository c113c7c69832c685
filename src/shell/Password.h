#pragma once
// Login window: the program's main window and the first thing the user sees.
#include "common/Controls.h"
#include "common/Forms.h"

#include <QPointer>

// The messages of the login. The read error is followed by the cause, when the store could not
// be read and the system said why (WithFailureCause).
inline const QString WrongPasswordMessage = QStringLiteral("Attenzione: password errata.");
inline const QString PasswordReadErrorMessage = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di reinstallare il software.");

class TfrmPassword : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);
    void FormShow() override;
    void FormClose() override;
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    // The window a correct password opens in the login's place (the start-up names it).
    void setShownOnLogin(QWidget *w) { m_shownOnLogin = w; }
    // Back from the password change: the password field emptied, the login shown in the place of
    // the window left, the focus on the password field.
    void ShowAgainFrom(QWidget *left);

    QLabel *imgLogo = nullptr;
    TEdit *txtPassword = nullptr;
    QFrame *effPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdEsci = nullptr;
    QPushButton *btnCambiaPassword = nullptr;

private:
    void updateOK();
    QPointer<QWidget> m_shownOnLogin;
};

extern TfrmPassword *frmPassword;
