/*
 * Fuzz tests for the device-file and levelling-file readers. Each one damages golden files with
 * seeded Mutations and feeds the results to the readers. Every damaged file is written to the same
 * temporary path and read back. Whatever a reader accepts is then pushed through its follow-up
 * calls, and only their bounds are checked.
 */
#include "core/db/CDb.h"
#include "core/exchange/CMITDatei.h"
#include "core/exchange/CNivellementImport.h"
#include "core/exchange/d66Liste.h"
#include "core/model/CAufmassblatt.h"

#include "Mutations.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray ReadData(const char* name)
{
    QFile file(TestDataPath(QStringLiteral("exchange/") + QString::fromLatin1(name)));
    // An unreadable golden file yields empty bytes, which the ASSERT_FALSE after each call then
    // reports.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // WriteOnly truncates, so each run replaces the previous damaged file completely. The file is
    // closed when it goes out of scope, before the reader opens it.
    file.write(bytes);
}

// Runs per golden file: 1200 damaged device files and 800 levelling files in total.
constexpr int kRuns = 400;

TEST(ReaderMutationTest, DamagedDeviceFilesNeverCrashTheReader)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("kaputt.mit"));
    // A fixed seed makes every run try the same damaged inputs, so a failure can be repeated.
    Mutations mutations(23);
    int accepted = 0;
    for (const char* name : {"mit_orte.mit", "mit_sonderfaelle.mit", "broken/mit_zu_wenige_felder.mit"}) {
        const QByteArray original = ReadData(name);
        ASSERT_FALSE(original.isEmpty()) << name;
        for (int run = 0; run < kRuns; ++run) {
            Write(path, mutations.Mutate(original));
            CMITDatei datei;
            if (!datei.Read(path))
                continue;
            ++accepted;
            for (const QString& ort : datei.m_listOrte)
                datei.SelectOrt(ort);
            // Selecting an empty location name is exercised as well, alongside every name the file
            // listed.
            datei.SelectOrt(QString());
            for (int i = 0; i < datei.m_arrPunkte.GetSize(); ++i) {
                CMITPunkt& punkt = *datei.m_arrPunkte.GetAt(i);
                punkt.CalcSchichtMaske();
                // Whatever the damage, the computed layer mask never exceeds 11.
                EXPECT_LE(punkt.m_nSchichtMaske, 11);
                (void)punkt.GetStationKm();
                (void)punkt.GetPreviewLine();
            }
        }
    }
    // At least one in three of the 1200 damaged files must still be accepted, so the checks after
    // reading are not left unexercised.
    EXPECT_GT(accepted, kRuns) << "most damaged device files still read";
}

TEST(ReaderMutationTest, DamagedLevellingFilesNeverCrashTheReader)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("kaputt.d66"));
    Mutations mutations(66);
    // The import only builds measurements in memory from the list and the sheet. A sheet spanning
    // stations 0 to 100 gives every damaged station a range to fall into.
    CDb db; // not opened: building measurements needs no database
    CAufmassblatt blatt;
    blatt.Station_Anfang = 0.0f;
    blatt.Station_Ende = 100.0f;
    int points = 0;
    for (const char* name : {"d66_strecke.d66", "broken/d66_feste_spalten_verrutscht.d66"}) {
        const QByteArray original = ReadData(name);
        ASSERT_FALSE(original.isEmpty()) << name;
        for (int run = 0; run < kRuns; ++run) {
            Write(path, mutations.Mutate(original));
            d66Liste liste;
            liste.ReadFile(path);
            liste.Evaluate();
            // Evaluation keeps the column count within the reader's limit and the station range
            // ordered, even for lines that make no sense.
            EXPECT_LE(liste.m_nSpalten, d66Liste::kSpalten);
            EXPECT_LE(liste.m_nStationMin, liste.m_nStationMax);
            points += liste.GetSize();
            CNivellementImport import(db, liste.m_nEbenenCode);
            // Each of the seven values of n is tried on every list. Every measurement built must
            // have a position index and no first layer below -1.
            for (int n = 1; n <= 7; ++n) {
                for (const CMessung& messung : import.BuildMessungen(liste, n, blatt)) {
                    EXPECT_NE(messung.m_nLZAIndex, -1);
                    EXPECT_GE(messung.Schicht1, -1.0f);
                }
            }
        }
    }
    // Some damaged files must still yield points, or the measurement checks above would never run.
    EXPECT_GT(points, 0);
}

} // namespace
