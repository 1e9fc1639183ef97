// Korvanex: quality control of asphalt pavement thickness.

#include <QApplication>
#include <QMainWindow>

#include <clocale>

#include "platform/QtMessageBox.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Numbers in files, the database and reports never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Lorvent GmbH"));
    QApplication::setApplicationName(QStringLiteral("Korvanex"));

    QtMessageBox messageBoxes;
    SetMessageSink(&messageBoxes);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Korvanex"));
    window.show();
    const int result = QApplication::exec();
    SetMessageSink(nullptr);
    return result;
}
