// The yardstick of tools/startup-time.sh: an empty Qt Widgets window of the login's size,
// shown the way the program shows its login, ending once it has first been painted when
// VELMORA_EXIT_WHEN_SHOWN is set.
#include "shell/FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(440, 300);
    window.show();
    ExitOnceShownWhenRequested(&window);
    return app.exec();
}
