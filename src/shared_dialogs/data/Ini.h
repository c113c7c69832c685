#pragma once
// INI files as the program's settings and password files use them: Windows-1252 text, CRLF
// lines, section and key names matched without regard to case, keys with blanks written as
// they are. A missing file, section or key reads as the default; a file that exists but cannot
// be read is never taken as empty, and nothing is written over it. A named pipe, a device or a
// folder in the file's place is a file that cannot be read, found at once, never waited on.
#include <QString>
#include <QStringList>
#include <stdexcept>

// A settings file that cannot be written. cause: why, as WriteWholeFile gives it
// ("Impossibile scrivere il file "<path>": <why>").
class IniWriteError : public std::runtime_error
{
public:
    explicit IniWriteError(const QString &path, const QString &cause = QString());
    QString path;
    QString cause;
};

// A settings file that exists but cannot be read. cause: why, when the system said why
// ("Impossibile leggere il file "<path>": <why>").
class IniReadError : public std::runtime_error
{
public:
    explicit IniReadError(const QString &path, const QString &cause = QString());
    QString path;
    QString cause;
};

class IniFile
{
public:
    explicit IniFile(const QString &path); // reads the file when it exists
    // True when the file exists but could not be read: every key reads as its default, and
    // save() refuses to write over it.
    bool readFailed() const { return m_readFailed; }
    // Then why, when the system said why ("Impossibile leggere il file "<path>": <why>").
    const QString &readFailure() const { return m_readFailure; }
    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    // Sets a key in memory, adding the section and the key where missing; line breaks in the
    // section, the key or the value are dropped, so each stays on its one line.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Writes the whole file at once (WriteWholeFile); a failure throws IniWriteError and
    // leaves the old file whole. A file that could not be read throws IniReadError, untouched.
    void save() const;
    QString text() const; // the file's text as it would be written

private:
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;
    QString m_path;
    QStringList m_lines;
    bool m_readFailed = false;
    QString m_readFailure;
};

// One key read from a file, as the profile-string routine reads it; throws IniReadError when
// the file exists but cannot be read.
QString ReadProfileString(const QString &path, const QString &section, const QString &key, const QString &def = QString());
// One key written into a file, the rest of the file kept; throws IniWriteError, or IniReadError
// when the file exists but cannot be read (it is then left alone).
void WriteProfileString(const QString &path, const QString &section, const QString &key, const QString &value);
