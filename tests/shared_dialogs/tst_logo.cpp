// The logo dialog and "Logo.bmp".
#include "support/ShellFixture.h"

#include "shared_dialogs/Logo.h"
#include "shared_dialogs/data/Pictures.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <memory>

class TestLogo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showFallsBackToDefault_data();
    void showFallsBackToDefault();
    void firstApplyStoresTheDefault();
    void chosenPicture_data();
    void chosenPicture();
    void cancelledChoiceKeepsThePicture();
    void blankAndDefaultButtons();
    void cancelKeepsTheFile();
    void failedSaveIsToldAndKeepsTheDialog_data();
    void failedSaveIsToldAndKeepsTheDialog();
    void readersFallBackToDefault();
    void pipesNeverWait();

private:
    void run(const std::function<void(TfrmLogo *)> &work);
    QImage storedLogo() const { return LoadLogoPicture(LogoPath()).convertToFormat(QImage::Format_RGB32); }
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestLogo::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void TestLogo::cleanup()
{
    m_dialogs.reset();
    m_folder.reset();
}

void TestLogo::run(const std::function<void(TfrmLogo *)> &work)
{
    auto dlg = std::make_unique<TfrmLogo>(nullptr);
    ModalRecorder modal([&](QDialog *) { work(dlg.get()); });
    ShowModal(dlg.get());
}

static QImage TestPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0x20, 0x80, 0xC0));
    return img;
}

void TestLogo::showFallsBackToDefault_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("questo non è un bitmap");
    QTest::newRow("truncated bitmap") << QByteArray("BM\x36\x00\x00\x00", 6);
}

void TestLogo::showFallsBackToDefault()
{
    QFETCH(QByteArray, file);
    if (!file.isNull())
        WriteFile(LogoPath(), file);
    run([](TfrmLogo *d) {
        QCOMPARE(d->picture().size(), QSize(297, 184));
        QCOMPARE(d->picture(), DefaultLogoImage());
        QVERIFY(!d->imgLogo->pixmap().isNull());
        QVERIFY(!d->imgTemp->isVisible() && !d->imgBianco->isVisible());
    });
    QVERIFY(m_dialogs->calls.isEmpty());
}

void TestLogo::firstApplyStoresTheDefault()
{
    run([](TfrmLogo *d) {
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    QVERIFY(ReadFile(LogoPath()).startsWith("BM"));
    QCOMPARE(storedLogo(), DefaultLogoImage());
}

void TestLogo::chosenPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("jpeg") << "marchio.jpg" << QByteArray("JPG") << QSize(64, 40);
    QTest::newRow("bitmap") << "marchio.bmp" << QByteArray("BMP") << QSize(400, 300);
    QTest::newRow("jpeg named .bmp") << "strano.bmp" << QByteArray("JPG") << QSize(10, 12);
}

void TestLogo::chosenPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    const QString path = ProgramFolder() + QStringLiteral("scelta/") + name;
    QVERIFY(QDir().mkpath(ProgramFolder() + QStringLiteral("scelta")));
    QVERIFY(TestPicture(size.width(), size.height()).save(path, format.constData()));
    m_dialogs->openFileAnswers << path;
    run([&](TfrmLogo *d) {
        QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
        QCOMPARE(d->picture().size(), size); // the picture keeps its own size
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    QCOMPARE(m_dialogs->texts(DialogCall::OpenFile), QStringList{QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.")});
    // The dialog starts in the pictures folder (home when there is none), never the program's.
    QCOMPARE(m_dialogs->openFileFolders, QStringList{PicturesStartFolder()});
    QVERIFY(PicturesStartFolder().startsWith(QDir::homePath()));
    QVERIFY(ReadFile(LogoPath()).startsWith("BM")); // stored as a bitmap under the fixed name
    QCOMPARE(storedLogo().size(), size);
}

void TestLogo::cancelledChoiceKeepsThePicture()
{
    QVERIFY(TestPicture(30, 20).save(LogoPath(), "BMP"));
    const QString notAPicture = ProgramFolder() + QStringLiteral("note.txt");
    WriteFile(notAPicture, "testo");
    m_dialogs->openFileAnswers << QString() << notAPicture;
    run([](TfrmLogo *d) {
        QCOMPARE(d->picture().size(), QSize(30, 20));
        d->btnSfogliaClick(); // cancelled
        QCOMPARE(d->picture().size(), QSize(30, 20));
        d->btnSfogliaClick(); // not a picture: the default logo
        QCOMPARE(d->picture(), DefaultLogoImage());
        d->btnApplicaClick();
    });
    QCOMPARE(storedLogo(), DefaultLogoImage());
}

void TestLogo::blankAndDefaultButtons()
{
    QVERIFY(TestPicture(30, 20).save(LogoPath(), "BMP"));
    run([](TfrmLogo *d) {
        QTest::mouseClick(d->imgEuro, Qt::LeftButton);
        QCOMPARE(d->picture(), DefaultLogoImage());
        QTest::mouseClick(d->btnCancLogo, Qt::LeftButton);
        QCOMPARE(d->picture(), BlankLogoImage());
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    const QImage stored = storedLogo();
    QCOMPARE(stored.size(), QSize(2, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            QCOMPARE(stored.pixel(x, y), qRgb(255, 255, 255));
}

void TestLogo::cancelKeepsTheFile()
{
    QVERIFY(TestPicture(30, 20).save(LogoPath(), "BMP"));
    const QByteArray before = ReadFile(LogoPath());
    run([](TfrmLogo *d) {
        QTest::mouseClick(d->btnCancLogo, Qt::LeftButton);
        QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(ReadFile(LogoPath()), before);
}

// "Applica e chiudi" when "Logo.bmp" cannot be written: an error naming the file and why, the
// dialog stays open on the picture chosen (so that it can be applied again), and nothing
// changes on disk: the earlier logo stays byte for byte, or what stands in its place stays, and
// no temporary file is left.
void TestLogo::failedSaveIsToldAndKeepsTheDialog_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("file-size limit") << "limit" << "file troppo grande";
    QTest::newRow("full disk") << "full disk" << "spazio esaurito sul disco";
    QTest::newRow("read-only folder") << "read-only" << "disco protetto da scrittura";
    QTest::newRow("a folder in its place") << "folder" << "esiste una cartella con lo stesso nome";
    QTest::newRow("a named pipe in its place") << "pipe" << "non è un file ordinario";
}

void TestLogo::failedSaveIsToldAndKeepsTheDialog()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    QTemporaryDir pictures;
    const QString chosen = pictures.filePath(QStringLiteral("marchio.bmp"));
    QVERIFY(TestPicture(120, 90).save(chosen, "BMP")); // some 32 KB as a bitmap
    ReadOnlyFiles mounts;
    if (fault == QLatin1String("full disk")) {
        // A program folder on a disk of two pages: the earlier logo fits, the chosen one not.
        const QString disk = ProgramFolder() + QStringLiteral("disco");
        QVERIFY(QDir().mkdir(disk));
        const QString reason = mounts.smallDisk(disk, 8192);
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a full disk cannot be tried: %1").arg(reason)));
        SetProgramFolder(disk);
    }
    if (fault == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(LogoPath()));
    else if (fault == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(LogoPath()).constData(), 0600), 0);
    else
        QVERIFY(SaveLogoPicture(TestPicture(8, 6), LogoPath()));
    if (fault == QLatin1String("read-only")) {
        const QString reason = mounts.protect(ProgramFolder().chopped(1), ReadOnlyWay::Mount);
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a read-only folder cannot be tried: %1").arg(reason)));
    }
    const QStringList entries = QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Read only when it is a file: a named pipe would wait for a writer.
    const auto logoBytes = [] { return QFileInfo(LogoPath()).isFile() ? ReadFile(LogoPath()) : QByteArray("<not a file>"); };
    const QByteArray before = logoBytes();
    m_dialogs->openFileAnswers << chosen;
    bool open = false;
    run([&](TfrmLogo *d) {
        QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
        QCOMPARE(d->picture().size(), QSize(120, 90));
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (fault == QLatin1String("limit")) {
                limit = std::make_unique<FileSizeLimit>(1024);
                QVERIFY(limit->ok());
            }
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        }
        open = d->isVisible();
        QCOMPARE(d->picture().size(), QSize(120, 90)); // the picture chosen, not the default logo
        QCOMPARE(d->picture(), TestPicture(120, 90));
        QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
    });
    QVERIFY(open);
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
    QCOMPARE(m_dialogs->lastNotice().text,
             QStringLiteral("Attenzione: non è stato possibile salvare il logo della Ditta; il logo in uso resta quello di prima.\r\n\r\n")
                 + WholeFileWriteError(LogoPath(), why));
    QCOMPARE(logoBytes(), before);
    QCOMPARE(QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
    if (fault == QLatin1String("folder"))
        QVERIFY(QFileInfo(LogoPath()).isDir());
}

void TestLogo::readersFallBackToDefault()
{
    QCOMPARE(LoadLogoOrDefault(), DefaultLogoImage());
    WriteFile(LogoPath(), "rotto");
    QCOMPARE(LoadLogoOrDefault(), DefaultLogoImage());
    QVERIFY(SaveLogoPicture(TestPicture(8, 6), LogoPath()));
    QCOMPARE(LoadLogoOrDefault().size(), QSize(8, 6));
}

// A named pipe never makes the logo wait for a writer: picked in the dialog it is refused at
// once with its warning and the logo shown stays; lying where "Logo.bmp" should be, the dialog
// and the document pages show the default logo.
void TestLogo::pipesNeverWait()
{
    QVERIFY(TestPicture(30, 20).save(LogoPath(), "BMP"));
    const QString pipe = ProgramFolder() + QStringLiteral("tubo.bmp");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    m_dialogs->openFileAnswers << pipe;
    run([](TfrmLogo *d) {
        QCOMPARE(d->picture().size(), QSize(30, 20));
        d->btnSfogliaClick();
        QCOMPARE(d->picture().size(), QSize(30, 20));
        d->btnAnnullaClick();
    });
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_dialogs->lastNotice().text, LogoNotRegularWarning);

    QVERIFY(QFile::remove(LogoPath()));
    QCOMPARE(::mkfifo(QFile::encodeName(LogoPath()).constData(), 0600), 0);
    m_dialogs->calls.clear();
    run([](TfrmLogo *d) {
        QCOMPARE(d->picture(), DefaultLogoImage());
        d->btnAnnullaClick();
    });
    QVERIFY(m_dialogs->calls.isEmpty());
    QCOMPARE(LoadLogoOrDefault(), DefaultLogoImage());
}

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
