/*
 * Gives the data folder, either the one passed to SetProgramFolder or else the executable's
 * folder, always ending with "/", and the start folders of the file dialogs.
 */
#include "common/data/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

#include <QCoreApplication>

namespace {
QString g_folder;
}

QString ProgramFolder()
{
    // An empty folder stands for "none set", so SetProgramFolder("") restores the executable's
    // folder.
    if (g_folder.isEmpty()) {
        QString dir = QCoreApplication::applicationDirPath();
        if (!dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        return dir;
    }
    return g_folder;
}

void SetProgramFolder(const QString &folder)
{
    g_folder = folder;
    if (!g_folder.isEmpty() && !g_folder.endsWith(QLatin1Char('/')))
        g_folder += QLatin1Char('/');
}

QString HomeStartFolder() { return QDir::homePath(); }

QString PicturesStartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A pictures location the system names but that does not exist falls back to home.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : HomeStartFolder();
}
