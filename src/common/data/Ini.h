#pragma once
// INI files as the program's settings and password files use them: Windows-1252 text, CRLF
// lines, section and key names matched without regard to case, keys with blanks written as
// they are. A missing file, section or key reads as the default.
#include <QString>
#include <QStringList>
#include <stdexcept>

// A settings file that cannot be written.
class IniWriteError : public std::runtime_error
{
public:
    explicit IniWriteError(const QString &path);
    QString path;
};

class IniFile
{
public:
    explicit IniFile(const QString &path); // reads the file when it exists
    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    // Sets a key in memory, adding the section and the key where missing; line breaks in the
    // section, the key or the value are dropped, so each stays on its one line.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Writes the whole file at once (WriteWholeFile); a failure throws IniWriteError and
    // leaves the old file whole.
    void save() const;
    QString text() const; // the file's text as it would be written

private:
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;
    QString m_path;
    QStringList m_lines;
};

// One key read from a file, as the profile-string routine reads it.
QString ReadProfileString(const QString &path, const QString &section, const QString &key, const QString &def = QString());
// One key written into a file, the rest of the file kept; throws IniWriteError.
void WriteProfileString(const QString &path, const QString &section, const QString &key, const QString &value);
