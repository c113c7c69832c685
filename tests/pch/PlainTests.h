// The Qt headers the tests of the plain library reach most, parsed once for all of them
// (precompiled).
#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>
