// Opens the database of the program folder given as the first argument, saves
// it once and prints the time of the save alone in microseconds.
#include "app/CKorvanexDoc.h"

#include <QCoreApplication>

#include <chrono>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("Lorvent GmbH"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvanex"));
    const QString programDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    CKorvanexDoc doc(CKorvanexDoc::Folders{programDir, {}});
    if (!doc.OnNewDocument())
        return 1;
    const auto start = std::chrono::steady_clock::now();
    const bool saved = doc.SaveDatabase();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    doc.OnCloseDocument();
    std::printf("%lld\n", static_cast<long long>(micros.count()));
    return saved ? 0 : 1;
}
