// Writes the user guide "Guida.pdf" from the program's own guide texts; the build runs it and
// the install puts the file beside the program.
// Usage: velmora_make_guide <output.pdf>
#include "shell/data/FileSizeSignal.h"
#include "shell/data/GuideBook.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.pdf>\n", argv[0]);
        return 2;
    }
    QString error;
    if (!WriteGuideBook(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
