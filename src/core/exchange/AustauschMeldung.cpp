/*
 * Builds the status bar's counts and report for a finished exchange.
 */
#include "core/exchange/AustauschMeldung.h"

#include <QFileInfo>

QString Menge(int anzahl, const char* einzahl, const char* mehrzahl)
{
    // Only exactly 1 takes the singular, so 0 gives "0 Messwerte".
    return QStringLiteral("%1 %2").arg(anzahl).arg(QString::fromUtf8(anzahl == 1 ? einzahl : mehrzahl));
}

QStringList BlattMengen(int blaetter, int messwerte)
{
    return {Menge(blaetter, "Aufmaßblatt", "Aufmaßblätter"), Menge(messwerte, "Messwert", "Messwerte")};
}

QStringList ArchivMengen(int bauleistungen, int blaetter, int messwerte)
{
    return QStringList{Menge(bauleistungen, "Bauleistung", "Bauleistungen")} + BlattMengen(blaetter, messwerte);
}

QString AustauschMeldung(const QStringList& dateien, const QStringList& mengen, const char* verb)
{
    QStringList namen;
    for (const QString& datei : dateien)
        namen << QFileInfo(datei).fileName();
    // For example, two files with two amounts give "a.edx, b.edx: 1 Bauleistung, 3 Aufmaßblätter
    // importiert".
    return namen.join(QStringLiteral(", ")) + QStringLiteral(": ") + mengen.join(QStringLiteral(", "))
           + QLatin1Char(' ') + QString::fromUtf8(verb);
}
