#pragma once
// The user guide as a document: every topic of the guide window, title and text, laid out on
// A4 pages and written as "Guida.pdf", the file the guide window's PDF link opens. The build
// makes the file from these texts and installs it beside the program.
#include "report/data/PageModel.h"
#include "shared_dialogs/data/GuideTexts.h"

#include <QList>
#include <QString>

// The topics in the order the guide prints them, each title once.
QList<GuideTopic> GuideBookTopics();
// The laid-out pages.
PreparedReport PrepareGuideBook();
// Writes the guide to path (replacing the file whole); false with an Italian reason on failure.
bool WriteGuideBook(const QString &path, QString *error = nullptr);
