#pragma once
// The access password: its cipher and its store, "unins000.dll" in the program folder (an INI
// file: section "Accesso", key "Valore", the upper-cased password enciphered as hex digits).
#include <QString>

// A running-key cipher on 16-bit arithmetic. Each character is taken as the low 8 bits of its
// code; the count of characters enciphered is the length modulo 256. The result is two
// upper-case hexadecimal digits per character.
QString Encrypt(const QString &s);
// The inverse of Encrypt: each deciphered byte gives the character with that code (U+0001 to
// U+00FF); an odd last digit is ignored. Throws ConvertError when a pair of characters is not
// a hexadecimal number.
QString Decrypt(const QString &hex);

// Path of the password store.
QString PasswordStorePath();
// The stored password, deciphered and trimmed; a missing store, section or key gives the
// empty text. Throws ConvertError on a value that is not hexadecimal, IniReadError on a store
// that exists but cannot be read.
QString ReadStoredPassword();
// The form a password is compared and stored in: trimmed, ASCII letters upper-cased.
QString PasswordKey(const QString &typed);
// Whether a typed password opens the stored one. Both are taken as a password box holds them:
// without control characters (a Tab as a blank), which no box lets in by any route. So a stored
// password that holds one (a store written by hand or by an earlier version of the program) still
// opens with the same text, typed or pasted, instead of with nothing at all.
bool OpensStoredPassword(const QString &stored, const QString &typed);
// True when the cipher can store the password and give it back: at most 255 characters, each
// with a code from 1 to 255.
bool IsStorablePassword(const QString &key);
// Replaces the stored value with the enciphered key, writing the store whole. Throws
// IniWriteError when the store cannot be written; the old value then stays.
void WriteStoredPassword(const QString &key);

enum class LoginResult { Correct, Wrong, ReadError };
// The login check: the typed password against the store (OpensStoredPassword). On ReadError
// *cause (when given) says why the store could not be read, when the system said why
// ("Impossibile leggere il file "<path>": <why>"); it stays empty for a stored value that is not
// hexadecimal.
LoginResult CheckLogin(const QString &typed, QString *cause = nullptr);

enum class PasswordChangeResult { Done, OldWrong, NotConfirmed, Unstorable, Failed };
// The password change: old password (checked as the login checks it), new password and its
// confirmation. Only Done changes the store. On Failed *cause (when given) says why the store
// could not be read or written, when the system said why ("Impossibile scrivere il file
// "<path>": spazio esaurito sul disco").
PasswordChangeResult ChangePassword(const QString &oldTyped, const QString &newTyped, const QString &confirmTyped,
                                    QString *cause = nullptr);
