#pragma once
// The messages of the four check windows and known-valid examples, shared by the tests of the
// check rules and of the check windows.
#include <QString>

inline const QString kCodFiscLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
inline const QString kCodFiscValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
inline const QString kCodFiscWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

inline const QString kIvaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
inline const QString kIvaWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                         "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
inline QString IvaValid(const QString &office)
{
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                          "E' stato rilasciato dall'Ufficio IVA del Comune di ")
           + office + QStringLiteral(".");
}

inline const QString kCartaEmpty = QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
inline const QString kCartaWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                           "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
inline QString CartaValid(const QString &number, const QString &brand)
{
    return QStringLiteral("Il numero di carta di credito ") + number
           + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand + QStringLiteral(".");
}

inline const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
inline const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
inline const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// Known-valid examples (published test numbers, check characters worked out by hand).
inline const QString kCodFisc = QStringLiteral("RSSMRA85T10A562S");
inline const QString kIban = QStringLiteral("IT60X0542811101000000123456");
// An Italian IBAN whose alphanumeric account holds the letters IBAN, with its own check digits.
inline const QString kIbanWithLettersIban = QStringLiteral("IT12X05428111010000IBAN3456");
