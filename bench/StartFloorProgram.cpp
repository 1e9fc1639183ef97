// The floor of the start benchmark: a small Qt program that shows a main
// window of the size given on its command line with a menu bar, a tool bar
// and two lists, as little as a window like the program's needs.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QMainWindow window;
    for (const char* title : {"Datei", "Bearbeiten", "Ansicht", "Fenster", "Hilfe"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 6; ++i)
            menu->addAction(QStringLiteral("Befehl %1").arg(i));
    }
    QToolBar* tools = window.addToolBar(QStringLiteral("Werkzeuge"));
    for (int i = 0; i < 12; ++i) {
        QPixmap picture(16, 16);
        picture.fill(QColor::fromHsv(i * 30, 160, 200));
        tools->addAction(QIcon(picture), QStringLiteral("Befehl %1").arg(i + 1));
    }
    auto* lists = new QSplitter(Qt::Vertical);
    auto* projects = new QTreeWidget;
    projects->setHeaderLabels({QStringLiteral(" Nr"), QStringLiteral("Baumaßnahme"),
                               QStringLiteral("Erstellungsdatum"), QStringLiteral("letzte Änderung"),
                               QStringLiteral("Bemerkungen")});
    auto* sheets = new QTreeWidget;
    sheets->setHeaderLabels({QStringLiteral(" Nr"), QStringLiteral("Station von"), QStringLiteral("Station bis"),
                             QStringLiteral("Eingaben"), QStringLiteral("Ort"), QStringLiteral("Datum"),
                             QStringLiteral("Angelegt am"), QStringLiteral("Letzte Änderung"),
                             QStringLiteral("Bemerkungen")});
    lists->addWidget(projects);
    lists->addWidget(sheets);
    window.setCentralWidget(lists);
    if (args.size() >= 3)
        window.resize(args[1].toInt(), args[2].toInt());
    window.show();
    return QApplication::exec();
}
