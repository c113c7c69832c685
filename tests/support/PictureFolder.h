#pragma once
// Where the picture tests save what they draw: the folder named by VELMORA_SCREENSHOT_DIR when it
// is set (the tools' picture scripts), otherwise a temporary folder.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class PictureFolder
{
public:
    PictureFolder() : m_path(qEnvironmentVariable("VELMORA_SCREENSHOT_DIR"))
    {
        if (m_path.isEmpty())
            m_path = m_scratch.path();
        QDir().mkpath(m_path);
    }

    // Saves the window as it is drawn now, under the name given; the picture saved.
    QImage save(QWidget *w, const QString &name) const
    {
        QTest::qWait(100);
        const QImage picture = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = QDir(m_path).filePath(name);
        if (!picture.save(path))
            qWarning("cannot save %s", qPrintable(path));
        else
            qInfo("saved %s", qPrintable(path));
        return picture;
    }
    QString path(const QString &name) const { return QDir(m_path).filePath(name); }

private:
    QTemporaryDir m_scratch;
    QString m_path;
};
