// The yardstick of the start-up timing: a bare Qt program that shows an empty
// main window, prints the time once it has been shown and ends.
#include "ShownClock.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QTimer::singleShot(0, &app, [] {
        PrintShownTime();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
