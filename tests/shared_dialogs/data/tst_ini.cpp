// Settings files in the Windows layout.
#include "common/data/Cp1252.h"
#include "shared_dialogs/data/Ini.h"
#include "common/data/WholeFile.h"
#include "support/NeverWaits.h"
#include "support/ReadOnlyFiles.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// If the file cannot be opened, readAll gives an empty array, so a missing file reads as no bytes.
QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Writes raw bytes, so the CRLF line ends and single-byte characters reach the file exactly as
// given.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}
// A settings file in Windows layout: CRLF line ends, a blank line between sections, and a value
// with blanks around it. It also holds single bytes that read_data expects back as "Sì" and
// "Forlì".
const QByteArray kWindowsFile = "[Numerazione Preventivi]\r\nInizio=5\r\nIndicazione Anno Solare=S\xEC\r\n\r\n"
                                "[Ditta Emittente]\r\nNome= Rossi & Figli s.r.l. \r\nComune=Forl\xEC\r\n";
} // namespace

class TestIni : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Numerazione Preventivi" << "Inizio" << "5";
        QTest::newRow("key with blanks, cp1252 value") << "Numerazione Preventivi" << "Indicazione Anno Solare" << QString::fromUtf8("Sì");
        // Section and key names match regardless of case.
        QTest::newRow("names without case") << "numerazione PREVENTIVI" << "inizio" << "5";
        QTest::newRow("value trimmed") << "Ditta Emittente" << "Nome" << "Rossi & Figli s.r.l.";
        QTest::newRow("accented") << "Ditta Emittente" << "Comune" << QString::fromUtf8("Forlì");
        // A missing key, a missing section, or a key that exists only in another section all
        // return the default.
        QTest::newRow("missing key") << "Ditta Emittente" << "CAP" << "<def>";
        QTest::newRow("missing section") << "Numerazione Fatture" << "Inizio" << "<def>";
        QTest::newRow("key of another section") << "Ditta Emittente" << "Inizio" << "<def>";
    }
    void read()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // Each row writes a fresh copy of the file into its own temporary folder.
        TempProgramFolder folder;
        WriteBytes(folder.path("Numerazione.ini"), kWindowsFile);
        QCOMPARE(ReadProfileString(folder.path("Numerazione.ini"), section, key, QStringLiteral("<def>")), expected);
    }

    void missingFileReadsDefault()
    {
        TempProgramFolder folder;
        QCOMPARE(ReadProfileString(folder.path("Nessuno.ini"), "A", "B", "x"), QStringLiteral("x"));
        // When no default is passed, a missing file reads as an empty string.
        QCOMPARE(ReadProfileString(folder.path("Nessuno.ini"), "A", "B"), QString());
    }

    void writeKeepsTheRestAndTheLayout()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Numerazione.ini");
        WriteBytes(path, kWindowsFile);
        IniFile ini(path);
        // The existing key is rewritten in the spelling the caller used, and the old "Inizio=5"
        // line goes away.
        ini.writeString("NUMERAZIONE PREVENTIVI", "INIZIO", "12");
        ini.writeString("Ditta Emittente", "Partita IVA", "01234567890");
        ini.writeString("Numerazione Fatture", "Indicazione Anno Solare", QString::fromUtf8("Sì"));
        ini.save();
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.contains("INIZIO=12\r\n"));
        QVERIFY(!bytes.contains("Inizio=5"));
        // A new key is appended right after the last key of its section, with CRLF.
        QVERIFY(bytes.contains("Comune=Forl\xEC\r\nPartita IVA=01234567890\r\n"));
        // A new section is added along with its key. The value is written back as the same single
        // byte that read_data reads as "ì".
        QVERIFY(bytes.contains("[Numerazione Fatture]\r\nIndicazione Anno Solare=S\xEC\r\n"));
        // The file's own "\r\n\r\n" holds no two LFs in a row, so finding one means some line was
        // ended by a bare LF.
        QVERIFY(!bytes.contains('\n' + QByteArray("\n"))); // CRLF only
        QCOMPARE(ReadProfileString(path, "Numerazione Preventivi", "Inizio"), QStringLiteral("12"));
        // The written values read back through names spelled in different cases.
        QCOMPARE(ReadProfileString(path, "ditta emittente", "partita iva"), QStringLiteral("01234567890"));
    }

    // A value (or a key) holding line breaks stays on its line: it cannot add a section or a key
    // of its own, and the keys after it are still read back.
    void lineBreaksNeverReachTheFile_data()
    {
        QTest::addColumn<QString>("breakText");
        QTest::newRow("CR LF") << "\r\n";
        QTest::newRow("LF") << "\n";
        QTest::newRow("CR") << "\r";
    }
    void lineBreaksNeverReachTheFile()
    {
        QFETCH(QString, breakText);
        TempProgramFolder folder;
        const QString path = folder.path("Numerazione.ini");
        WriteBytes(path, kWindowsFile);
        IniFile ini(path);
        // The value tries to inject a section header and a key line between line breaks.
        ini.writeString("Ditta Emittente", "Nome", "ACME" + breakText + "[Numerazione Preventivi]" + breakText + "Inizio=999");
        // The line break here is inside the key name rather than the value.
        ini.writeString("Ditta Emittente", "Citt" + breakText + "a", "Roma");
        ini.writeString("Ditta Emittente", "CAP", "00100");
        ini.save();
        const QByteArray bytes = FileBytes(path);
        // Line breaks are dropped, not replaced: "Citt"+break+"a" becomes "Citta". The new keys
        // follow Comune in the order they were written, and the rest of the file is kept byte for
        // byte.
        QCOMPARE(bytes, QByteArray("[Numerazione Preventivi]\r\nInizio=5\r\nIndicazione Anno Solare=S\xEC\r\n\r\n"
                                   "[Ditta Emittente]\r\nNome=ACME[Numerazione Preventivi]Inizio=999\r\nComune=Forl\xEC\r\n"
                                   "Citta=Roma\r\nCAP=00100\r\n"));
        // Inizio still reads 5, so the injected "Inizio=999" never became a key.
        QCOMPARE(ReadProfileString(path, "Numerazione Preventivi", "Inizio"), QStringLiteral("5"));
        QCOMPARE(ReadProfileString(path, "Ditta Emittente", "CAP"), QStringLiteral("00100"));
    }

    void writeCreatesTheFile()
    {
        TempProgramFolder folder;
        const QString path = folder.path("unins000.dll");
        WriteProfileString(path, "Accesso", "Valore", "C07E");
        // A file created from nothing holds only its section and key, each line ended by CRLF.
        QCOMPARE(FileBytes(path), QByteArray("[Accesso]\r\nValore=C07E\r\n"));
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        TempProgramFolder folder;
        // No folder to write into: the failure is reported as the settings layer's error.
        const QString missing = folder.path("manca/Numerazione.ini");
        try {
            WriteProfileString(missing, "A", "B", "C");
            QFAIL("the write should fail");
        } catch (const IniWriteError &e) {
            // The message carries the path. The cause equals the text that WholeFileWriteError
            // builds for that path and reason.
            QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("Unable to write to %1").arg(missing));
            QCOMPARE(e.cause, WholeFileWriteError(missing, QStringLiteral("percorso inesistente")));
        }
        // The failed write leaves no file behind.
        QVERIFY(!QFile::exists(missing));
        // A save goes through a new file renamed over the old one, never rewriting it in place:
        // another name for the old file still sees the old content afterwards.
        const QString path = folder.path("Numerazione.ini");
        WriteBytes(path, kWindowsFile);
        // A hard link gives the same file a second name; link returns 0 on success.
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder.path("vecchio.ini")).constData()) == 0);
        WriteProfileString(path, "Numerazione Preventivi", "Inizio", "99");
        // Had the file been rewritten in place, the second name would show the new bytes.
        QCOMPARE(FileBytes(folder.path("vecchio.ini")), kWindowsFile);
        QCOMPARE(ReadProfileString(path, "Numerazione Preventivi", "Inizio"), QStringLiteral("99"));
    }

    // A file that exists but cannot be read is not an empty file: reading it throws, and no
    // save or key write goes over it. A folder in its place fails for the superuser too.
    void unreadableFileIsNeverTakenAsEmpty()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Numerazione.ini");
        // A folder now stands where the settings file would be.
        QVERIFY(QDir().mkpath(path));
        IniFile ini(path);
        QVERIFY(ini.readFailed());
        ini.writeString("Ditta Emittente", "Nome", "Rossi");
        // The key write is only kept in memory; save then throws a read error rather than
        // replacing what is at the path.
        QVERIFY_THROWS_EXCEPTION(IniReadError, ini.save());
        QVERIFY_THROWS_EXCEPTION(IniReadError, ReadProfileString(path, "Accesso", "Valore"));
        QVERIFY_THROWS_EXCEPTION(IniReadError, WriteProfileString(path, "Accesso", "Valore", "C07E"));
        QVERIFY(QFileInfo(path).isDir());
        // A missing file is not a read failure.
        QVERIFY(!IniFile(folder.path("manca.ini")).readFailed());

        if (geteuid() == 0)
            return; // a read permission does not bind the superuser
        const QString locked = folder.path("unins000.dll");
        WriteBytes(locked, kWindowsFile);
        // The owner keeps only write permission, so the file exists but cannot be read.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        QVERIFY(IniFile(locked).readFailed());
        QVERIFY_THROWS_EXCEPTION(IniReadError, WriteProfileString(locked, "Accesso", "Valore", "C07E"));
        // Read permission is restored so that FileBytes can prove the content is unchanged.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(FileBytes(locked), kWindowsFile);
    }

    // A settings file that opens but fails when read (an input/output error, as on a failing
    // disk) is told as a read error of that file, never a write error; nothing is written over it.
    void fileFailingWhenReadIsToldAsARead()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Numerazione.ini");
        // An empty result means the failing link was set up; otherwise the text says why the test
        // is skipped.
        const QString refused = LinkToFileFailingWhenRead(path);
        if (!refused.isEmpty())
            QSKIP(qPrintable(refused));
        const QString cause = FileReadError(path, QStringLiteral("errore di lettura dal disco"));
        IniFile ini(path);
        QVERIFY(ini.readFailed());
        QCOMPARE(ini.readFailure(), cause);
        ini.writeString("Ditta Emittente", "Nome", "Rossi");
        // Each of the three attempts must throw IniReadError with the same cause. Reaching QFAIL
        // means one of them treated the file as read.
        for (const auto &attempt : std::initializer_list<std::function<void()>>{
                 [&] { ini.save(); }, [&] { ReadProfileString(path, "Accesso", "Valore"); },
                 [&] { WriteProfileString(path, "Accesso", "Valore", "C07E"); }}) {
            try {
                attempt();
                QFAIL("the file was taken as read");
            } catch (const IniReadError &e) {
                QCOMPARE(e.cause, cause);
            }
        }
        QVERIFY(QFileInfo(path).isSymLink());
        // NoSymLinks leaves out the link itself, so an empty list means no regular file was
        // written next to it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks), QStringList());
    }

    // A named pipe, a folder or a device in a settings file's place (the numbering settings, the
    // password store) is a file that cannot be read, found at once and told so: nothing waits for
    // a writer, nothing is written, and the thing in its place stays.
    void notRegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // Two file names times three kinds make six rows.
        for (const char *name : {"Numerazione.ini", "unins000.dll"})
            for (const char *kind : {"named pipe", "folder", "device"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(kind))))
                    << QString::fromLatin1(name) << QString::fromLatin1(kind);
    }
    void notRegularFileIsRefusedAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        TempProgramFolder folder;
        const QString path = folder.path(name);
        if (kind == QLatin1String("named pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        bool waited = false;
        qint64 elapsed = 0;
        // The lambda builds one line from the constructor's result and each attempt.
        // RunWithoutWaiting reports through waited and elapsed whether the lambda blocked.
        const QString got = RunWithoutWaiting(path, [&] {
            const IniFile ini(path);
            QString seen = ini.readFailed() ? QStringLiteral("unreadable: ") + ini.readFailure() : QStringLiteral("read");
            for (const auto &attempt : std::initializer_list<std::function<void()>>{
                     [&] { ReadProfileString(path, "Accesso", "Valore"); },
                     [&] { WriteProfileString(path, "Accesso", "Valore", "C07E"); }}) {
                try {
                    attempt();
                    seen += QStringLiteral(", done");
                } catch (const IniReadError &e) {
                    seen += QStringLiteral(", unreadable: ") + e.cause;
                } catch (const IniWriteError &e) {
                    seen += QStringLiteral(", unwritable: ") + e.cause;
                }
            }
            return seen;
        }, &waited, &elapsed);
        QVERIFY(!waited);
        QVERIFY(elapsed < 1000);
        const QString cause = FileReadError(path, QStringLiteral("non è un file ordinario"));
        // The constructor, the read and the write each report the same read cause. None of them
        // finishes and none reports a write error.
        QCOMPARE(got, QStringLiteral("unreadable: %1, unreadable: %1, unreadable: %1").arg(cause));
        const QFileInfo after(path);
        // The thing at the path stays in place: a link for the device, a folder for the folder,
        // and never a regular file.
        QCOMPARE(after.isSymLink(), kind == QLatin1String("device"));
        QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
        QCOMPARE(after.isFile(), false);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks), QStringList()); // no file written
    }
};

// These tests need no GUI, so a non-GUI main is enough.
QTEST_GUILESS_MAIN(TestIni)
#include "tst_ini.moc"
