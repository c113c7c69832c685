#pragma once
// Where the picture tests save what they draw: the folder named by VELMORA_SCREENSHOT_DIR when
// it is set (the tools/screenshot-*.sh scripts), otherwise a temporary folder.
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QTest>

class PictureFolder
{
public:
    PictureFolder()
    {
        m_out = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
        if (m_out.isEmpty())
            m_out = m_scratch.path();
        QDir().mkpath(m_out);
    }
    QString path(const QString &name) const { return QDir(m_out).filePath(name); }

    // Saves the window as it is drawn now; a window that opens maximised (every long-lived
    // window, and the summaries) at the size of a maximised window on a common screen, any other
    // dialog at its own size.
    QImage save(QWidget *w, const QString &name) const
    {
        if (!qobject_cast<QDialog *>(w) || w->windowState().testFlag(Qt::WindowMaximized)) {
            w->setWindowState(Qt::WindowNoState);
            w->resize(1366, 768);
        }
        QTest::qWait(100);
        const QImage picture = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!picture.save(path(name)))
            qWarning("cannot save %s", qPrintable(path(name)));
        else
            qInfo("saved %s", qPrintable(path(name)));
        return picture;
    }

private:
    QTemporaryDir m_scratch;
    QString m_out;
};
