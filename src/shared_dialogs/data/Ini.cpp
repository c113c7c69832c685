/*
 * Reads and writes INI text kept as a list of lines, so comments, blank lines and key order
 * survive a rewrite. The constructor loads and splits the file once, or records why it could not
 * be read. findSection and findKey locate lines by trimmed, case-insensitive names; readString and
 * writeString work on top of them in memory, and save() writes the whole text back. The two
 * profile-string functions wrap one read, or one write and save, around a fresh IniFile.
 */
#include "shared_dialogs/data/Ini.h"

#include "common/data/Cp1252.h"
#include "common/data/Text.h"
#include "common/data/WholeFile.h"

#include <QFile>

#include <cerrno>

IniWriteError::IniWriteError(const QString &p, const QString &why)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(p).toStdString()), path(p), cause(why)
{
}

IniReadError::IniReadError(const QString &p, const QString &why)
    : std::runtime_error(QStringLiteral("Unable to read %1").arg(p).toStdString()), path(p), cause(why)
{
}

IniFile::IniFile(const QString &path) : m_path(path)
{
    // A missing file leaves no lines and no failure: every key reads as its default, and save()
    // creates the file.
    if (!QFile::exists(path))
        return;
    // Never waited on: a named pipe, a device or a folder in the file's place cannot be read.
    QFile f;
    int err = 0;
    // Any outcome but Opened counts as a read failure, including a path that exists but is not a
    // regular file; err then carries the system code, if any.
    if (OpenRegularFile(path, f, QIODevice::ReadOnly, &err) != RegularFileOpen::Opened) {
        m_readFailed = true;
        m_readFailure = FileReadError(path, FileFailureReason(err, FileAccess::Read, QStringLiteral("apertura non riuscita")));
        return;
    }
    // errno is cleared so that the value picked up after a failed readAll belongs to that read.
    errno = 0;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        err = errno;
        m_readFailed = true;
        m_readFailure = FileReadError(path, FileFailureReason(err, FileAccess::Read, QStringLiteral("lettura non riuscita")));
        return;
    }
    const QString text = FromCp1252(bytes);
    QString line;
    // LF, CR and CRLF each end one line: "a\r\nb" gives ["a","b"], and "a\n\nb" gives
    // ["a","","b"].
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            m_lines << line;
            line.clear();
        } else if (c == QLatin1Char('\r')) {
            m_lines << line;
            line.clear();
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    // An unterminated last line is kept, but a final line break adds no empty line, so a file that
    // ends in CRLF comes back unchanged from text().
    if (!line.isEmpty())
        m_lines << line;
}

static bool SameName(const QString &a, const QString &b) { return CompareTextNoCase(Trim(a), Trim(b)) == 0; }

int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString t = Trim(m_lines[i]);
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            // The name lies between '[' and the first ']': "[ Ditta ]" gives " Ditta ", which
            // SameName trims and matches against "ditta". The first matching section wins.
            const QString name = t.mid(1, t.indexOf(QLatin1Char(']')) - 1);
            if (SameName(name, section))
                return i;
        }
    }
    return -1;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    // The search stops at the next line that starts with '['. Lines starting with ';' are skipped.
    // eq > 0 passes over lines that begin with '='. A key with blanks, such as "Partita IVA", is
    // matched as a whole.
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        const QString t = Trim(m_lines[i]);
        if (t.startsWith(QLatin1Char('[')))
            break;
        if (t.startsWith(QLatin1Char(';')))
            continue;
        const int eq = t.indexOf(QLatin1Char('='));
        if (eq > 0 && SameName(t.left(eq), key))
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const int s = findSection(section);
    if (s < 0)
        return def;
    const int k = findKey(s, key);
    if (k < 0)
        return def;
    const QString &line = m_lines[k];
    // Everything after the first '=' is the value, so further '=' signs stay in it.
    QString value = Trim(line.mid(line.indexOf(QLatin1Char('=')) + 1));
    // A value wholly in quotes is read without them.
    if (value.size() >= 2 && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                              || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
        value = value.mid(1, value.size() - 2);
    return value;
}

void IniFile::writeString(const QString &sectionName, const QString &keyName, const QString &value)
{
    // A line break would end the line early: what follows it would be read back as a section or
    // a key of its own. Names and values are written on their one line.
    const QString section = WithoutLineBreaks(sectionName);
    const QString key = WithoutLineBreaks(keyName);
    const QString entry = key + QLatin1Char('=') + WithoutLineBreaks(value);
    int s = findSection(section);
    if (s < 0) {
        // A new section goes at the end, with a blank line before it only when the last line is
        // not already blank.
        if (!m_lines.isEmpty() && !Trim(m_lines.last()).isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        m_lines[k] = entry;
        return;
    }
    // After the section's last key, before any blank lines that close it.
    int insertAt = s + 1;
    for (int i = s + 1; i < m_lines.size() && !Trim(m_lines[i]).startsWith(QLatin1Char('[')); ++i)
        if (!Trim(m_lines[i]).isEmpty())
            insertAt = i + 1;
    m_lines.insert(insertAt, entry);
}

QString IniFile::text() const
{
    QString out;
    for (const QString &l : m_lines)
        out += l + QStringLiteral("\r\n");
    return out;
}

void IniFile::save() const
{
    // A file that could not be read is never overwritten; the failure recorded at construction is
    // thrown before any write.
    if (m_readFailed)
        throw IniReadError(m_path, m_readFailure);
    QString why;
    if (!WriteWholeFile(m_path, ToCp1252(text()), &why))
        throw IniWriteError(m_path, why);
}

QString ReadProfileString(const QString &path, const QString &section, const QString &key, const QString &def)
{
    const IniFile f(path);
    if (f.readFailed())
        throw IniReadError(path, f.readFailure());
    return f.readString(section, key, def);
}

void WriteProfileString(const QString &path, const QString &section, const QString &key, const QString &value)
{
    // The whole file is loaded, one key is changed and the full text is written back, so all other
    // lines are kept.
    IniFile f(path);
    if (f.readFailed())
        throw IniReadError(path, f.readFailure());
    f.writeString(section, key, value);
    f.save();
}
