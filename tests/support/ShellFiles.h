#pragma once
// File helpers of the shell tests: the installed password store and a file or folder that
// cannot be written.
#include "shell/data/Crypt.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <unistd.h>

// Copies the store the program is installed with into the program folder.
inline bool InstallInitialStore()
{
    const QString source = QFINDTESTDATA("../../data/unins000.dll");
    if (source.isEmpty())
        return false;
    QFile::remove(PasswordStorePath());
    return QFile::copy(source, PasswordStorePath());
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes a file or folder unwritable for the life of the object: permissions for a user,
// the immutable attribute for root (who ignores permissions).
class WriteProtect
{
public:
    explicit WriteProtect(const QString &path) : m_path(path)
    {
        if (geteuid() == 0)
            m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
        else
            m_ok = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~WriteProtect()
    {
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};
