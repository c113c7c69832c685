#pragma once
// Login window: the program's main window and the first thing the user sees.
#include "common/Controls.h"
#include "common/Forms.h"

// The messages of the login.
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

    QLabel *imgLogo = nullptr;
    TEdit *txtPassword = nullptr;
    QFrame *effPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdEsci = nullptr;
    QPushButton *btnCambiaPassword = nullptr;
    // Kept for the window's callers; the deciphered password is never put here.
    QLabel *lblMemory = nullptr;

private:
    void updateOK();
};

extern TfrmPassword *frmPassword;
