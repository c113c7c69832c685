#pragma once
// A fresh, empty program folder for one test; the real user data is never touched.
#include "common/data/ProgramFolder.h"

#include <QTemporaryDir>

class TempProgramFolder
{
public:
    TempProgramFolder() { SetProgramFolder(m_dir.path()); }
    ~TempProgramFolder() { SetProgramFolder(QString()); }
    QString path(const QString &name = QString()) const { return ProgramFolder() + name; }

private:
    QTemporaryDir m_dir;
};
