#pragma once
// Password change window, opened from the login.
#include "common/Controls.h"
#include "common/Forms.h"

#include <functional>

inline const QString OldPasswordWrongMessage = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString PasswordNotConfirmedMessage = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i valori.");
inline const QString PasswordUnstorableMessage = QStringLiteral(
    "Attenzione: la nuova password non può essere memorizzata. Utilizzare al massimo 255 caratteri, scegliendo tra lettere, "
    "cifre, lettere accentate e i simboli comuni della tastiera. E' necessario reinserire entrambi i valori.");
inline const QString PasswordChangedMessage = QStringLiteral("Modifica della password completata con successo.");
// Followed by the cause, when the store could not be read or written and the system said why
// (WithFailureCause).
inline const QString PasswordChangeErrorMessage = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di reinstallare il software.");

class TfrmCambiaPassword : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);
    void FormShow() override;
    void FormClose() override;
    void cmdOKClick();
    void cmdEsciClick();
    // How closing goes back to the login (the start-up hands it when it creates the window set);
    // without it closing leaves the window shown.
    void handBackTo(std::function<void()> back) { m_back = std::move(back); }

    QLabel *imgLogo = nullptr;
    TEdit *txtPasswordOld = nullptr;
    TEdit *txtPasswordNew = nullptr;
    TEdit *txtConferma = nullptr;
    QFrame *effPasswordOld = nullptr;
    QFrame *effPasswordNew = nullptr;
    QFrame *effConferma = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdEsci = nullptr;

private:
    void updateOK();
    std::function<void()> m_back;
};

extern TfrmCambiaPassword *frmCambiaPassword;
