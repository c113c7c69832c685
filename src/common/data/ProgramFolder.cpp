#include "common/data/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString g_folder;
}

QString ProgramFolder()
{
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
