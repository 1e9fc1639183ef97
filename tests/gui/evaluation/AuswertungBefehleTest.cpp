/*
 * Tests the evaluation commands. These are the place-and-date dialog and how it stores into the
 * work item, the remark dialog that writes each remark back to row, point and measurement, the CSV
 * export, and the copy to the clipboard. The fixture evaluates an AuswertungFixture database
 * before each test. It scripts every message box and file request, so each test queues its answers
 * first and then checks what was shown. The CSV tests follow one request: choose a file, confirm
 * overwriting, ask about characters the file cannot hold, then write and report the row count in
 * the status line. A parameterized suite repeats the character question for texts stored in
 * different tables.
 */
#include "gui/evaluation/AuswertungBefehle.h"

#include "core/evaluation/AuswertungTabelle.h"
#include "gui/controls/CDatumEdit.h"
#include "gui/evaluation/CDialogAuswertung.h"
#include "gui/evaluation/CDialogBemerkungen.h"
#include "core/evaluation/CMessung.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/platform/Clipboard.h"
#include "support/FileSizeLimit.h"
#include "support/FixedClock.h"
#include "support/RecordedStatus.h"
#include "support/ScriptedFiles.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "core/evaluation/AuswertungFixture.h"
#include "DialogTestHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {

constexpr qint64 kJetzt = 1700000000; // 14.11.2023, 23:13 in Berlin

// A file that cannot be opened reads as an empty array.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open ends only this helper. The calling test records the failure and goes on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Members are built in declaration order, so the scripted messages, files and clock exist before
// m_f is built and outlive it.
class AuswertungBefehleTest : public ::testing::Test
{
protected:
    void SetUp() override { m_f.Evaluate(); }

    // Reads the work item back from the database each time, so checks see what was written and not
    // what a view holds.
    CBauleistung Stored()
    {
        CBauleistung b;
        b.Bauleistung_ID = AuswertungFixture::kBL;
        EXPECT_TRUE(m_f.m_db.GetBauleistung(b));
        return b;
    }

    ScriptedMessages m_messages;
    ScriptedFiles m_files;
    FixedClock m_clock{kJetzt};
    AuswertungFixture m_f;
    TempDir m_dir;
};

TEST_F(AuswertungBefehleTest, PlaceAndDateStartAtTheDefaultPlaceAndToday)
{
    // With no place given the dialog starts from the default place and the fixed clock's time.
    CDialogAuswertung d(m_f.m_db, QString(), 0);
    EXPECT_EQ(Text(&d, "ort"), "Musterstadt");
    EXPECT_EQ(Text(&d, "datum"), "14.11.2023");
    d.accept();
    EXPECT_EQ(d.GetOrt(), "Musterstadt");
    // Accepting without edits gives exactly the clock's second, not the start of the day.
    EXPECT_EQ(d.GetDatum(), kJetzt);
}

TEST_F(AuswertungBefehleTest, PlaceAndDateAreStoredInTheWorkItem)
{
    // The view's place and date differ from the stored ones, and the dialog shows the view's
    // values.
    CBauleistung view = Stored();
    view.Auswertungsort = "Kiel";
    view.Auswertungsdatum = kJetzt - 86400;
    WhenModal([](QWidget* d) {
        EXPECT_EQ(Text(d, "ort"), "Kiel");
        Type(d, "ort", "Rostock");
        Click(d, "ok");
    });
    // Only the typed place changes. The date stays one day before kJetzt, both in the view and in
    // the evaluation's formatted m_strDatum.
    ASSERT_TRUE(RunOrtDatum(nullptr, m_f.m_db, view, m_f.m_a));
    EXPECT_EQ(Stored().Auswertungsort, "Rostock");
    EXPECT_EQ(Stored().Auswertungsdatum, kJetzt - 86400);
    EXPECT_EQ(view.Auswertungsort, "Rostock");
    EXPECT_EQ(m_f.m_a.m_strOrt, "Rostock");
    EXPECT_EQ(m_f.m_a.m_strDatum, "13.11.2023");
}

// Typed into "Ort, Datum" after Tab from the place: what the field shows
// while typing and after going back to the place, and what OK stores; a
// text that is no date is refused on leaving and on OK, and nothing is
// stored.
TEST_F(AuswertungBefehleTest, DatesAreTakenAsPeopleTypeThemOrRefused)
{
    // One row per typing. For example "241224" shows as "24.12.24" while typing, gets a four-digit
    // year on leaving, and stores December 24 of that year. "31.02.2024" keeps its text and is
    // refused.
    const struct
    {
        const char* keys;
        const char* shown; // while typing
        const char* left;  // after leaving the field
        QDate stored;      // invalid: refused
    } cases[] = {
        {"24.12.2024", "24.12.2024", "24.12.2024", QDate(2024, 12, 24)},
        {"24122024", "24.12.2024", "24.12.2024", QDate(2024, 12, 24)},
        {"03.05.2023", "03.05.2023", "03.05.2023", QDate(2023, 5, 3)},
        {"3.5.2023", "03.05.2023", "03.05.2023", QDate(2023, 5, 3)},
        {"10.1.2024", "10.01.2024", "10.01.2024", QDate(2024, 1, 10)},
        {"1.10.24", "01.10.24", "01.10.2024", QDate(2024, 10, 1)},
        {"24.12.24", "24.12.24", "24.12.2024", QDate(2024, 12, 24)},
        {"241224", "24.12.24", "24.12.2024", QDate(2024, 12, 24)},
        {"29.2.2024", "29.02.2024", "29.02.2024", QDate(2024, 2, 29)},
        {"31.02.2024", "31.02.2024", "31.02.2024", QDate()},
        {"24.13.2024", "24.13.2024", "24.13.2024", QDate()},
        {"24.12.", "24.12.", "24.12.", QDate()},
    };
    const qint64 vorher = kJetzt - 86400; // 13.11.2023, 23:13:20
    // Each case starts with no messages and a stored date of vorher, so the final check tells
    // whether this case wrote a date.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        m_messages.Clear();
        CBauleistung view = Stored();
        view.Auswertungsdatum = vorher;
        // Writing the view back undoes what the previous case stored.
        ASSERT_TRUE(m_f.m_db.UpdateBauleistung(view));
        WhenModal([&c, this](QWidget* d) {
            ShowActive(d);
            auto* ort = Find<QLineEdit>(d, "ort");
            auto* datum = Find<CDatumEdit>(d, "datum");
            ort->setFocus();
            // The date field is reached by Tab from the place field, the way the test's name
            // describes.
            QTest::keyClick(ort, Qt::Key_Tab);
            ASSERT_TRUE(datum->hasFocus());
            QTest::keyClicks(datum, QString::fromLatin1(c.keys));
            EXPECT_EQ(datum->text(), QString::fromLatin1(c.shown));
            // Backtab leaves the date field. processEvents runs whatever that posted before the
            // text is read.
            QTest::keyClick(datum, Qt::Key_Backtab);
            QCoreApplication::processEvents();
            EXPECT_EQ(datum->text(), QString::fromLatin1(c.left));
            // A valid date lets the focus move on to the place, and OK accepts.
            if (c.stored.isValid()) {
                EXPECT_TRUE(ort->hasFocus());
                Click(d, "ok");
                return;
            }
            // The refusal quotes the text as it stands after leaving.
            const QString refusal = QString::fromUtf8(
                "Im Feld \"Datum\" steht kein gültiges Datum: \"%1\".\n"
                "Bitte das Datum als TT.MM.JJJJ eingeben, z. B. 24.12.2024 (Jahre 1970 bis 2099).")
                .arg(QString::fromLatin1(c.left));
            // The refusal has already come once on leaving. OK gives it a second time and keeps
            // the dialog open. Escape then ends it, so RunOrtDatum reports false.
            EXPECT_EQ(m_messages.Texts(), QStringList{refusal});
            EXPECT_TRUE(datum->hasFocus());
            Click(d, "ok");
            EXPECT_EQ(m_messages.Texts(), (QStringList{refusal, refusal}));
            EXPECT_TRUE(d->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        EXPECT_EQ(RunOrtDatum(nullptr, m_f.m_db, view, m_f.m_a), c.stored.isValid());
        // A new date keeps the time of day vorher had: the first case stores its date at 23:13:20.
        const qint64 expected = c.stored.isValid()
                                    ? QDateTime(c.stored, QTime(23, 13, 20)).toSecsSinceEpoch()
                                    : vorher;
        EXPECT_EQ(Stored().Auswertungsdatum, expected);
        // Valid cases must show no message at all.
        if (c.stored.isValid()) {
            EXPECT_TRUE(m_messages.Texts().isEmpty());
        }
    }
}

TEST_F(AuswertungBefehleTest, RemarkIsStoredWhenTheFieldIsLeft)
{
    CDialogBemerkungen d(m_f.m_db, m_f.m_a);
    ShowActive(&d);
    auto* punkt = Find<QComboBox>(&d, "punkt");
    // The fixture has five points, so index 2 is the third entry.
    ASSERT_EQ(punkt->count(), 5);
    punkt->setCurrentIndex(2);
    // Combo index 2 is evaluation row 3 and point number 3. Their remark is shown as the field's
    // text.
    EXPECT_EQ(Text(&d, "bemerkung"), "bei km 1.025");
    // Leaving the field writes the remark at once, before OK.
    Type(&d, "bemerkung", "Kern 3; neu");
    // The evaluation row, the point and the measurement the evaluation reads.
    EXPECT_EQ(m_f.m_a.m_Zeilen[3].m_strBemerkung, "Kern 3; neu");
    CMesspunkt p;
    p.Bauleistung_ID = AuswertungFixture::kBL;
    p.LfdNr = 3;
    ASSERT_TRUE(m_f.m_db.GetMesspunkt(p));
    EXPECT_EQ(p.Bemerkungen, "Kern 3; neu");
    CMessung m;
    m.Aufmassblatt_ID = 1;
    m.LfdNr = 3;
    ASSERT_TRUE(m_f.m_db.GetMessung(m, AuswertungFixture::kBL));
    EXPECT_EQ(m.Bemerkungen, "Kern 3; neu");
    Click(&d, "ok");
    // The chosen index is remembered in static state shared by every CDialogBemerkungen, and the
    // dialog opened again below picks it up.
    EXPECT_EQ(CDialogBemerkungen::GetGemerkterIndex(), 2);
    // A new evaluation and its export show it.
    m_f.Evaluate();
    EXPECT_TRUE(BuildCsvLines(m_f.m_a)[6].contains("\"Kern 3; neu\""));

    // Opened again, the point chosen last is chosen.
    CDialogBemerkungen wieder(m_f.m_db, m_f.m_a);
    EXPECT_EQ(Find<QComboBox>(&wieder, "punkt")->currentIndex(), 2);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// A remark with a character the program's files cannot hold is not stored
// when the field is left; choosing another point refuses it, once, and
// keeps its point with the text, as OK does.
TEST_F(AuswertungBefehleTest, ARemarkTheFilesCannotHoldKeepsItsPoint)
{
    CDialogBemerkungen d(m_f.m_db, m_f.m_a);
    ShowActive(&d);
    auto* punkt = Find<QComboBox>(&d, "punkt");
    punkt->setCurrentIndex(2);
    QLineEdit* feld = Find<QLineEdit>(&d, "bemerkung");
    const QString fremd = QString::fromUtf8("Kern ≤ 3 cm");
    feld->setFocus();
    feld->selectAll();
    // insert puts the whole text in one step.
    feld->insert(fremd);
    QTest::keyClick(feld, Qt::Key_Tab);
    // Leaving the field only keeps the text back. Nothing is said yet, and the evaluation row
    // still has its old remark.
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_EQ(m_f.m_a.m_Zeilen[3].m_strBemerkung, "bei km 1.025");
    const QString refusal = QString::fromUtf8("Das Eingabefeld \"Bemerkungen\"\nenthält das Zeichen "
                                              "\"≤\" (U+2264),\ndas die Dateien des Programms "
                                              "(Archiv, CSV) nicht aufnehmen können.\n\nBitte "
                                              "ersetzen Sie das Zeichen.");
    // Choosing another point is where the refusal comes. The combo falls back to index 2, and the
    // text and focus stay in the field.
    punkt->setCurrentIndex(0);
    EXPECT_EQ(m_messages.Texts(), QStringList{refusal});
    EXPECT_EQ(punkt->currentIndex(), 2);
    EXPECT_EQ(feld->text(), fremd);
    EXPECT_EQ(d.focusWidget(), feld);
    Click(&d, "ok");
    // OK refuses the same text once more and the dialog stays open.
    EXPECT_EQ(m_messages.Texts(), (QStringList{refusal, refusal}));
    EXPECT_TRUE(d.isVisible());
    CMessung m;
    m.Aufmassblatt_ID = 1;
    m.LfdNr = 3;
    ASSERT_TRUE(m_f.m_db.GetMessung(m, AuswertungFixture::kBL));
    // The measurement still holds the fixture's remark.
    EXPECT_EQ(m.Bemerkungen, "bei km 1.025");
}

TEST_F(AuswertungBefehleTest, RemarkTakesFiftyCharactersTypedButKeepsALongerOne)
{
    const QString lang(60, u'x');
    // A stored remark of 60 characters, above the 50 the field takes when typed.
    m_f.m_a.m_Zeilen[1].m_strBemerkung = lang;
    CDialogBemerkungen d(m_f.m_db, m_f.m_a);
    ShowActive(&d);
    Find<QComboBox>(&d, "punkt")->setCurrentIndex(0);
    QLineEdit* feld = Find<QLineEdit>(&d, "bemerkung");
    // The dialog shows the long remark whole, without cutting it.
    EXPECT_EQ(feld->text(), lang);
    // The flag is cleared so the next check shows whether leaving the field wrote anything.
    m_f.m_db.m_bModified = false;
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_End);
    QTest::keyClicks(feld, "yy");
    // The two typed characters are not taken, and the 60 stay as they were.
    EXPECT_EQ(feld->text(), lang);
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_FALSE(m_f.m_db.m_bModified); // unchanged: not written back
    // 40 characters fit under the limit and are stored.
    Type(feld, QString(40, u'y'));
    EXPECT_EQ(feld->text(), QString(40, u'y'));
    EXPECT_TRUE(m_f.m_db.m_bModified);

    Find<QComboBox>(&d, "punkt")->setCurrentIndex(1);
    // Of 55 typed characters only the first 50 are kept.
    Type(feld, QString(55, u'z'));
    EXPECT_EQ(feld->text(), QString(50, u'z'));
}

TEST_F(AuswertungBefehleTest, CsvIsWrittenToTheChosenFile)
{
    const QString path = m_dir.File(QStringLiteral("neu.csv"));
    // Queues the answer for the next file request. Requests() records each request made.
    m_files.Answer(path);
    RecordedStatus status;
    ExportCsv(m_f.m_a);
    ASSERT_EQ(m_files.Requests().size(), 1u);
    const FileRequest& r = m_files.Requests()[0];
    EXPECT_EQ(r.filters, QStringList({"Exceldatei (*.csv)", "Alle Dateien (*)"}));
    EXPECT_EQ(r.defaultSuffix, "csv");
    // The file request does not ask about overwriting. ExportCsv asks that itself, as the next
    // test shows.
    EXPECT_FALSE(r.confirmOverwrite);
    EXPECT_EQ(r.title, "Speichern unter");
    // The export must match the reference file byte for byte.
    EXPECT_EQ(ReadBytes(path), ReadBytes(QStringLiteral(KORVANEX_TEST_DATA_DIR "/evaluation/auswertung.csv")));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    // One line a row after the three header lines.
    const auto zeilen = ReadBytes(path).count("\r\n") - 3;
    EXPECT_EQ(status.texts, QStringList{QStringLiteral("neu.csv: %1 Zeilen exportiert").arg(zeilen)});
    // The next CSV file is asked for in the folder of this one.
    ExportCsv(m_f.m_a);
    // The second request starts in the folder of the file chosen first.
    EXPECT_EQ(m_files.Requests().back().folder, m_dir.Path());
}

TEST_F(AuswertungBefehleTest, AnExistingFileIsOverwrittenOnlyAfterYes)
{
    const QString path = m_dir.File(QStringLiteral("alt.csv"));
    WriteBytes(path, "alt\r\n");
    m_files.Answer(path);
    // No to the overwrite question leaves the old bytes.
    m_messages.Answer(MsgAnswer::No);
    ExportCsv(m_f.m_a);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text, "Die Datei existiert bereits. Soll sie überschrieben werden?\n");
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ReadBytes(path), "alt\r\n");

    // Cancelling the save request offers to open an existing file instead.
    m_files.Answer(QString());
    // The first export made request 0. This one makes request 1, which is cancelled by the empty
    // answer, and request 2, titled "Öffnen", which takes the path. Yes then overwrites the file
    // with the CSV header.
    m_files.Answer(path);
    m_messages.Answer(MsgAnswer::Yes);
    ExportCsv(m_f.m_a);
    ASSERT_EQ(m_files.Requests().size(), 3u);
    EXPECT_EQ(m_files.Requests()[2].title, "Öffnen");
    EXPECT_TRUE(ReadBytes(path).startsWith("Station bzw.;"));

    m_files.Answer(QString());
    m_files.Answer(QString());
    // Cancelling both requests ends the export with no further message, so the count stays at the
    // two questions already shown.
    ExportCsv(m_f.m_a);
    EXPECT_EQ(m_messages.Shown().size(), 2u);
}

// A folder of the chosen name is no file to replace: refused, and it stays.
TEST_F(AuswertungBefehleTest, AFolderOfTheChosenNameIsRefused)
{
    const QString path = m_dir.File(QStringLiteral("Ordner.csv"));
    ASSERT_TRUE(QDir().mkdir(path));
    m_files.Answer(path);
    // The queued Yes is never used: the folder is refused before any overwrite question.
    m_messages.Answer(MsgAnswer::Yes);
    RecordedStatus status;
    ExportCsv(m_f.m_a);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text,
              QString::fromUtf8("%1 ist ein Verzeichnis.\nBitte wählen Sie einen anderen Dateinamen.")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    // The folder stays empty and no status line is written.
    EXPECT_TRUE(QDir(path).isEmpty());
    EXPECT_TRUE(status.texts.isEmpty());
}

TEST_F(AuswertungBefehleTest, AFailedWriteIsShownAndKeepsTheOldFile)
{
    const QString path = m_dir.File(QStringLiteral("alt.csv"));
    WriteBytes(path, "alt\r\n");
    m_files.Answer(path);
    m_messages.Answer(MsgAnswer::Yes);
    RecordedStatus status;
    {
        // The limit applies only inside this block, so the checks below read the file without it.
        FileSizeLimit voll(64);
        ExportCsv(m_f.m_a);
    }
    EXPECT_TRUE(status.texts.isEmpty()) << "nothing was exported";
    // Message 0 is the overwrite question, answered Yes. Message 1 is the write error.
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    EXPECT_EQ(m_messages.Shown()[1].text, "Fehler beim Speichern der Datei");
    EXPECT_EQ(m_messages.Shown()[1].icon, MsgIcon::Exclamation);
    // The failed write keeps the old contents whole.
    EXPECT_EQ(ReadBytes(path), "alt\r\n");
}

// A stored text the CSV file cannot hold may stand where the user cannot
// change it (a position of a scheme in use). Once the file is chosen, one
// question names it once with its rows and fields and what the file holds
// instead: No writes nothing (an old file stays), Yes writes the tokens.
struct FremdFall
{
    const char* sql; // sets the text ?1
    const char* orte; // the lines naming its rows and fields
};

// Combines the export fixture with one FremdFall per instance.
class AuswertungBefehleFremdTest : public AuswertungBefehleTest, public ::testing::WithParamInterface<FremdFall>
{
};

TEST_P(AuswertungBefehleFremdTest, CsvOfAStoredTextTheFileCannotHoldIsWrittenAfterYes)
{
    const FremdFall& f = GetParam();
    // Stores the text in the table the case names. The evaluation is then run again so that its
    // rows read the text.
    m_f.m_db.m_db.Execute(QString::fromUtf8(f.sql), {QString::fromUtf8("Straße Łódź")});
    m_f.Evaluate();
    const QString path = m_dir.File(QStringLiteral("alt.csv"));
    // The question names the text once, with both characters. It lists the places from the case,
    // then the token each character becomes.
    const QString frage = QString::fromUtf8("Gespeicherte Texte enthalten Zeichen,\ndie die Datei nicht aufnehmen "
                                            "kann:\n\nText \"Straße Łódź\" mit \"Ł\" (U+0141) und \"ź\" "
                                            "(U+017A):\n%1\n"
                                            "Die Datei enthält an Stelle jedes dieser Zeichen seinen Code:\n"
                                            "    \"Ł\" (U+0141) als {#U+0141#}\n    \"ź\" (U+017A) als {#U+017A#}\n"
                                            "Die gespeicherten Texte bleiben, wie sie sind.\n\n"
                                            "Soll die Datei so geschrieben werden?")
                              .arg(QString::fromUtf8(f.orte));
    // No runs first, then Yes. Each round rewrites the old file and queues the path, Yes for
    // overwriting, and the answer to the character question.
    for (const MsgAnswer antwort : {MsgAnswer::No, MsgAnswer::Yes}) {
        WriteBytes(path, "alt\r\n");
        m_messages.Clear();
        m_files.Answer(path);
        m_messages.Answer(MsgAnswer::Yes);
        m_messages.Answer(antwort);
        RecordedStatus status;
        ExportCsv(m_f.m_a);
        // Message 0 is the overwrite question, message 1 the character question.
        ASSERT_EQ(m_messages.Shown().size(), 2u);
        EXPECT_EQ(m_messages.Shown()[1].text, frage);
        EXPECT_EQ(m_messages.Shown()[1].icon, MsgIcon::Question);
        EXPECT_EQ(m_messages.Shown()[1].buttons, MsgButtons::YesNo);
        if (antwort == MsgAnswer::No) {
            EXPECT_EQ(ReadBytes(path), "alt\r\n");
            EXPECT_TRUE(status.texts.isEmpty());
        } else {
            // Yes writes the two characters as their tokens, and the rest of the text keeps its
            // own bytes.
            EXPECT_TRUE(ReadBytes(path).contains("Stra\xDF" "e {#U+0141#}\xF3" "d{#U+017A#}"));
            // No character was replaced by '?'.
            EXPECT_FALSE(ReadBytes(path).contains('?'));
            EXPECT_EQ(status.texts.size(), 1);
        }
    }
    // The clipboard takes every character.
    CopyToClipboard(m_f.m_a);
    // The clipboard is not limited to the file's characters, so the original text comes through
    // whole.
    EXPECT_TRUE(ClipboardText().contains(QString::fromUtf8("Straße Łódź")));
}

// Each case stores the same text in a different field. The last case stores it at two points, so
// one question lists both places under the one text.
INSTANTIATE_TEST_SUITE_P(
    AuswertungBefehle, AuswertungBefehleFremdTest,
    ::testing::Values(FremdFall{"UPDATE Messung SET Bemerkungen = ? WHERE LfdNr = 2",
                                "    Messpunkt Nr. 2, Feld \"Bemerkungen\"\n"},
                      FremdFall{"UPDATE Messpunkt SET LZA = ? WHERE LfdNr = 4",
                                "    Messpunkt Nr. 4, Feld \"Lage zur Achse\"\n"},
                      FremdFall{"UPDATE Objekt SET Name = ? WHERE LfdNr = 2",
                                "    Zeile zu Messpunkt Nr. 4, Feld \"Objekt\"\n"},
                      FremdFall{"UPDATE Messpunkt SET LZA = ? WHERE LfdNr IN (1, 3)",
                                "    Messpunkt Nr. 1, Feld \"Lage zur Achse\"\n"
                                "    Messpunkt Nr. 3, Feld \"Lage zur Achse\"\n"}));

TEST_F(AuswertungBefehleTest, ClipboardGetsTheTableText)
{
    CopyToClipboard(m_f.m_a);
    EXPECT_EQ(ClipboardText(), BuildClipboardText(m_f.m_a));
    // The clipboard text uses CRLF line ends and tabs between cells.
    EXPECT_TRUE(ClipboardText().contains("\r\n\tFahrbahn\r\n"));
}

} // namespace
