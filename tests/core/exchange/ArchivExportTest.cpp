/*
 * Tests the archive export: the file name it proposes, the number texts it writes, the dialogs it
 * opens and how it ends on cancel, refusal or failure. Most tests build the fixture project,
 * script the file dialog through ScriptedFiles and the message answers, call CArchivExport::Export
 * and then check the dialog request, the messages, the status text and the bytes on disk.
 * RecordedBusy and BusyAtMessages record the busy indicator and its state at each message box, so
 * a test can show whether a question came under the wait cursor. The failure tests expect an
 * existing file to keep its bytes and the database to stay unmarked as modified.
 */
#include "ExchangeFixture.h"

#include "core/exchange/ArchivFelder.h"
#include "core/exchange/ArchivFormat.h"
#include "core/exchange/AustauschMeldung.h"
#include "core/exchange/BusyIndicator.h"
#include "core/exchange/CArchivExport.h"
#include "core/exchange/CFileDialogExcel.h"
#include "core/model/CCsvZeile.h"
#include "core/model/CDatei.h"
#include "core/model/NumberText.h"
#include "core/platform/FileFolders.h"
#include "core/platform/Settings.h"
#include "support/RecordedStatus.h"
#include "support/ScriptedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <bit>
#include <deque>
#include <limits>

namespace {

using ArchivExportTest = ExchangeFixture;

// The text the export shows last when saving fails, whether a database read or opening the file
// went wrong.
const QString kFehler = QStringLiteral("Fehler beim Speichern der DB");

// A busy indicator passed to CArchivExport. It keeps the last state set and counts how many times
// it was set.
struct RecordedBusy : BusyIndicator
{
    void SetBusy(bool b) override
    {
        busy = b;
        ++changes;
    }
    bool busy = false;
    int changes = 0;
};

// Remembers the busy state whenever a message box is shown.
struct BusyAtMessages : MessageSink
{
    // Installs itself as the message sink on construction and sets the sink to null on
    // destruction, so it answers only inside the enclosing scope.
    explicit BusyAtMessages(const RecordedBusy& busy) : m_busy(busy) { SetMessageSink(this); }
    ~BusyAtMessages() override { SetMessageSink(nullptr); }
    MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons) override
    {
        texts.append(text);
        shown.push_back({text, caption, icon, buttons});
        // Reads the indicator through the reference, giving the busy state at the moment the box
        // appears.
        busyAt.push_back(m_busy.busy);
        if (answers.empty())
            return answer;
        const MsgAnswer next = answers.front();
        answers.pop_front();
        return next;
    }
    const RecordedBusy& m_busy;
    // The answers in turn; `answer` beyond them.
    std::deque<MsgAnswer> answers;
    MsgAnswer answer = MsgAnswer::No;
    QStringList texts;
    std::vector<ShownMessage> shown;
    std::vector<bool> busyAt;
};

// Writes raw bytes to a file. A failed open fails the test, but ASSERT_TRUE then returns only from
// this helper, not from its caller.
void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ArchivExportNameTest, MakeFileNameTransliteratesAndDrops)
{
    struct Case
    {
        const char* name;
        const char* stem;
    };
    const Case cases[] = {
        {"Straßenbau Süd", "Strassenbau_Sued"},
        {"Los  3: Brücke", "Los_3_Bruecke"},
        {"A_#_B", "A__B"},
        {" Anfang", "Anfang"},
        {"_Anfang", "Anfang"},
        {"ÄÖÜ äöü ß", "AEOEUE_aeoeue_ss"},
        {"B 27; km 1,5 (Nord) & §3", "B_27;_km_1,5_(Nord)_&_§3"},
        {"#*?/\\\"", ""},
        {"", ""},
    };
    // MakeFileName rewrites the name in place. Umlauts and ß become two letters, and a run of
    // spaces becomes one underscore. Characters such as #, * and slashes are dropped, while
    // underscores already in the name stay. Leading spaces and underscores are removed, and ;,()&§
    // are kept. A name made only of dropped characters gives an empty stem.
    for (const Case& c : cases) {
        QString name = QString::fromUtf8(c.name);
        CArchivExport::MakeFileName(name);
        EXPECT_EQ(name, QString::fromUtf8(c.stem)) << c.name;
    }
}

// The archive writes a running number so that the import reads back the
// same single and its line check takes it; where "%.1f" reads back so, as
// for every number older files hold, it is that text.
TEST(ArchivLaufendeNrTest, EveryRunningNumberReadsBackAsTheSameSingle)
{
    const struct
    {
        float lfdNr;
        const char* text;
    } faelle[] = {
        {13.0f, "13.0"},
        {12.5f, "12.5"},
        {-0.0f, "0.0"},
        {999999.9f, "999999.9"},
        {12.875f, "12.875"},
        {12.9375f, "12.9375"},
        {12.97f, "12.97"},
        {2.95f, "2.95"},
        {0.25f, "0.25"}, // "%.1f" gives 0.3
        // Its shortest digits, 0.00000000000000000000000007038531, read through a
        // double, give the next single.
        {0x1.5c87fap-84f, "0.00000000000000000000000007038530691851209"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ArchivFormat::LaufendeNrText(f.lfdNr), QLatin1String(f.text)) << f.text;

    // Walks the bit patterns of non-negative singles from zero up to 1000000 in steps of 9973. The
    // step is smaller than one exponent's range of patterns, so subnormals and every exponent
    // below the limit are met.
    const auto bitsBis = std::bit_cast<uint32_t>(1000000.0f);
    for (uint32_t bits = 0; bits < bitsBis; bits += 9973) {
        const auto lfdNr = std::bit_cast<float>(bits);
        const QString text = ArchivFormat::LaufendeNrText(lfdNr);
        // A line with the number in its second field, read the way the import reads it.
        const CCsvZeile zeile(QStringLiteral("0;") + text);
        ASSERT_EQ(ArchivFormat::ReadFloat(zeile, 1), lfdNr) << text.toStdString();
        // A line of two fields: an earlier layout's, which may end early.
        const auto fehler = ArchivFelder::PruefeZeile(ArchivFormat::Abschnitt::Messungen, zeile,
                                                      ArchivFormat::Layout::Frueher);
        ASSERT_FALSE(fehler) << fehler->text.toStdString();
        // The one-decimal text, which older files used.
        const QString alt = FormatFixed(lfdNr, 1);
        if (ArchivFormat::ReadFloat(CCsvZeile(QStringLiteral("0;") + alt), 1) == lfdNr) {
            ASSERT_EQ(text, alt);
        }
    }
}

TEST(FileDialogRequestTest, ExcelChoosesCsvFilesAndLeavesTheOverwriteQuestionToTheCaller)
{
    ScriptedFiles files;
    files.Answer(QStringLiteral("/tmp/a.csv"));
    // Only one answer is scripted; the second dialog is expected to return an empty name. Both
    // calls are recorded as requests.
    EXPECT_EQ(CFileDialogExcel(false, QStringLiteral("Auswertung.csv")).DoModal(), QStringLiteral("/tmp/a.csv"));
    EXPECT_EQ(CFileDialogExcel(true, QStringLiteral("Auswertung.csv")).DoModal(), QString());
    ASSERT_EQ(files.Requests().size(), 2u);
    const FileRequest& save = files.Requests()[0];
    EXPECT_EQ(save.filters, QStringList({"Exceldatei (*.csv)", "Alle Dateien (*)"}));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(save.fileName, QStringLiteral("Auswertung.csv"));
    // The dialog does not confirm the overwrite; the caller asks.
    EXPECT_FALSE(save.confirmOverwrite);
}

TEST_F(ArchivExportTest, AsksWithTheExportDialogsTexts)
{
    BuildFixtureProject();
    ScriptedFiles files;
    CArchivExport exporter(m_db);
    // No answer is scripted, so the dialog ends without a name and Export returns false.
    EXPECT_FALSE(exporter.Export(0)) << "cancelled";
    ASSERT_EQ(files.Requests().size(), 1u);
    const FileRequest& request = files.Requests()[0];
    EXPECT_EQ(request.title, QStringLiteral("Baumaßnahme exportieren"));
    EXPECT_EQ(request.acceptLabel, QStringLiteral("Exportieren"));
    // The fixture project "Straßenbau Süd; B 27" goes through the MakeFileName rules and gets the
    // .edx suffix.
    EXPECT_EQ(request.fileName, QStringLiteral("Strassenbau_Sued;_B_27.edx"));
    EXPECT_EQ(request.filters, QStringList({"Exportdatei (*.edx)", "Alle Dateien (*)"}));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("edx"));
    EXPECT_FALSE(request.confirmOverwrite) << "the export asks itself: one question, not two";
    EXPECT_TRUE(m_messages.Shown().empty());

    CArchivExport missing(m_db);
    // Project 42 does not exist, so the proposal falls back to "Baumassnahme".
    EXPECT_FALSE(missing.Export(42));
    EXPECT_EQ(files.Requests()[1].fileName, QStringLiteral("Baumassnahme.edx"))
        << "a missing project has no name";
}

// The save dialog always opens with a name it can take: cut to a length
// every file system allows (255 bytes), never hidden, never bare.
TEST_F(ArchivExportTest, ProposedFileNameIsAlwaysUsable)
{
    struct Fall
    {
        QString name;
        QString vorschlag;
    };
    // Both long names are cut at 120 characters. For lang this leaves "Los_7_" and 114 x. For
    // worte the cut falls just after an underscore, and that underscore is dropped too. The third
    // case, 300 copies of one character, keeps 120 of them, within the 255-byte check below.
    const QString lang = QStringLiteral("Los 7 ") + QString(294, u'x');
    const QString worte = QString(119, u'x') + QStringLiteral(" Abschnitt 9");
    const Fall faelle[] = {
        {lang, QStringLiteral("Los_7_") + QString(114, u'x') + QStringLiteral(".edx")},
        {worte, QString(119, u'x') + QStringLiteral(".edx")},
        {QString(300, QChar(0xA7)), QString(120, QChar(0xA7)) + QStringLiteral(".edx")},
        {QStringLiteral("#*?/\\\"<>|"), QStringLiteral("Baumassnahme.edx")},
        {QStringLiteral("   "), QStringLiteral("Baumassnahme.edx")},
        {QStringLiteral(".."), QStringLiteral("Baumassnahme.edx")},
        {QStringLiteral(".NET Umbau"), QStringLiteral("NET_Umbau.edx")},
        {QStringLiteral("Straßenbau Süd"), QStringLiteral("Strassenbau_Sued.edx")},
    };
    ScriptedFiles files;
    // Each case inserts a new project under its own id, starting at 10.
    int32_t id = 10;
    for (const Fall& f : faelle) {
        Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, Auftraggeber_ID, Auftragnehmer_ID) "
                           "VALUES (?, ?, 0, 0)"),
            {id, f.name});
        // No answer is scripted, so each Export is cancelled and only the proposed name is
        // checked.
        EXPECT_FALSE(CArchivExport(m_db).Export(id));
        EXPECT_EQ(files.Requests().back().fileName, f.vorschlag) << f.name.toStdString();
        EXPECT_LE(files.Requests().back().fileName.toUtf8().size(), 255);
        ++id;
    }
    EXPECT_TRUE(m_messages.Shown().empty());
}

// The export asks in the folder of the archive file chosen last and says in
// the status bar what it wrote; a cancelled one says nothing.
TEST_F(ArchivExportTest, OpensInTheLastArchiveFolderAndReportsWhatItWrote)
{
    // Clears the stored settings so that the first dialog opens in the default archive folder.
    // They are cleared again at the end, so the remembered folder does not carry into other tests.
    OpenSettings()->clear();
    BuildFixtureProject();
    ScriptedFiles files;
    RecordedStatus status;
    CArchivExport exporter(m_db);
    EXPECT_FALSE(exporter.Export(0));
    EXPECT_TRUE(status.texts.isEmpty());
    const QString first = LastFolderFor(FileKind::Archiv);
    EXPECT_EQ(files.Requests().back().folder, first);

    // The fixture's two work items with a sheet each and four measurements.
    files.Answer(m_dir.File(QStringLiteral("Sued.edx")));
    // The status text counts what was written: 2 work items, 2 sheets and 4 measurements, after
    // the file name without its folder.
    EXPECT_TRUE(CArchivExport(m_db).Export(0));
    EXPECT_EQ(status.texts, QStringList{QString::fromUtf8("Sued.edx: 2 Bauleistungen, 2 Aufmaßblätter, 4 Messwerte exportiert")});
    // The next dialog opens in the folder of Sued.edx, the file chosen last.
    EXPECT_FALSE(CArchivExport(m_db).Export(0));
    EXPECT_EQ(files.Requests().back().folder, m_dir.Path());
    OpenSettings()->clear();
}

TEST(AustauschMeldungTest, NamesTheFilesAndCountsInTheirNumber)
{
    // File names appear without their folders and are joined by commas. Menge writes the singular
    // for 1 and the plural otherwise, 0 included.
    EXPECT_EQ(AustauschMeldung({QStringLiteral("/home/bau/Sued.edx")}, ArchivMengen(1, 1, 1), "exportiert"),
              QString::fromUtf8("Sued.edx: 1 Bauleistung, 1 Aufmaßblatt, 1 Messwert exportiert"));
    EXPECT_EQ(AustauschMeldung({QStringLiteral("/a/n1.d66"), QStringLiteral("/a/n2.d66")}, BlattMengen(1, 0),
                               "importiert"),
              QString::fromUtf8("n1.d66, n2.d66: 1 Aufmaßblatt, 0 Messwerte importiert"));
    EXPECT_EQ(Menge(30, "Zeile", "Zeilen"), QStringLiteral("30 Zeilen"));
}

// Whatever stands under the chosen name is replaced only after the
// question, whether the user may read it or not (write-only, no rights, a
// link to a missing file); No keeps its bytes and writes nothing.
TEST_F(ArchivExportTest, OverwriteQuestionNoWritesNothing)
{
    BuildFixtureProject();
    const QString path = m_dir.File(QStringLiteral("da.edx"));
    const QString fixture = TestDataPath(QStringLiteral("exchange/Fixture.edx"));
    struct Fall
    {
        const char* name;
        QFile::Permissions rechte; // none: a link to a missing file
        bool jaSchreibt;           // Yes is tried, and writes the file
    };
    const Fall faelle[] = {
        {"lesbar", QFile::ReadOwner | QFile::WriteOwner, true},
        {"nur schreibbar", QFile::WriteOwner, true},
        {"ohne Rechte", QFile::Permissions(), false},
        {"Verweis ins Leere", QFile::Permissions(), false},
    };
    for (const Fall& f : faelle) {
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            // Where the file cannot be replaced, only No is tried.
            if (answer == MsgAnswer::Yes && !f.jaSchreibt)
                continue;
            SCOPED_TRACE(std::string(f.name) + (answer == MsgAnswer::Yes ? " Ja" : " Nein"));
            // Each pass starts with no entry at the path, since the pass before may have left a
            // file or a link.
            QFile::remove(path);
            const bool verweis = std::string(f.name) == "Verweis ins Leere";
            if (verweis) {
                ASSERT_TRUE(QFile::link(m_dir.File(QStringLiteral("fehlt.edx")), path));
            } else {
                WriteText(path, "alt");
                ASSERT_TRUE(QFile::setPermissions(path, f.rechte));
            }
            RecordedBusy busy;
            BusyAtMessages messages(busy);
            messages.answer = answer;
            ScriptedFiles files;
            files.Answer(path);
            CArchivExport exporter(m_db, &busy);
            EXPECT_EQ(exporter.Export(0), answer == MsgAnswer::Yes);
            // Exactly one question is shown, the overwrite question, even for a link whose target
            // does not exist.
            EXPECT_EQ(messages.texts,
                      QStringList({"Die Datei existiert bereits. Soll sie überschrieben werden?\n"}));
            // The question comes while not busy.
            EXPECT_EQ(messages.busyAt, std::vector<bool>({false}));
            if (verweis) {
                // The link's target is not created, and the link stays a link.
                EXPECT_FALSE(QFile::exists(m_dir.File(QStringLiteral("fehlt.edx"))));
                EXPECT_TRUE(QFileInfo(path).isSymLink());
                continue;
            }
            // Restores the owner's rights so that the bytes can be read back, also in the
            // write-only case.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            if (answer == MsgAnswer::No) {
                EXPECT_EQ(ReadBytes(path), QByteArray("alt"));
                // After No, the busy indicator was never touched.
                EXPECT_EQ(busy.changes, 0);
            } else {
                EXPECT_EQ(ReadBytes(path), ReadBytes(fixture));
                EXPECT_FALSE(busy.busy);
                // Yes sets busy while writing and clears it again at the end.
                EXPECT_GT(busy.changes, 0);
            }
        }
    }
}

// A folder of the chosen name is no file to replace: refused, and it stays.
TEST_F(ArchivExportTest, AFolderOfTheChosenNameIsRefused)
{
    BuildFixtureProject();
    const QString path = m_dir.File(QStringLiteral("Ordner.edx"));
    ASSERT_TRUE(QDir().mkdir(path));
    ScriptedFiles files;
    files.Answer(path);
    RecordedStatus status;
    EXPECT_FALSE(CArchivExport(m_db).Export(0));
    // The message names the folder in native separators and asks for another name.
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("%1 ist ein Verzeichnis.\nBitte wählen Sie einen anderen Dateinamen.")
                              .arg(QDir::toNativeSeparators(path))});
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(QFileInfo(path).isDir());
    // Nothing is written into the folder, and no status text follows.
    EXPECT_TRUE(QDir(path).isEmpty());
    EXPECT_TRUE(status.texts.isEmpty());
}

TEST_F(ArchivExportTest, EngineFailureEndsTheExportWithNothingWritten)
{
    // One failure in the export's own reads, one in a lookup through CDb
    // (which shows it and goes on).
    for (const char* table : {"Messung", "ZTVT"}) {
        // A fresh database for each table, so the rename below leaves the fixture's database
        // alone.
        TestDatabase file;
        CDb db;
        ASSERT_TRUE(db.Open(file.Path()));
        m_messages.Clear();
        const QString path = m_dir.File(QStringLiteral("alt.edx"));
        WriteText(path, "alt");
        // Answers Yes to the overwrite question for the existing alt.edx.
        m_messages.Answer(MsgAnswer::Yes);
        db.m_db.Execute(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name) VALUES (0, 'P')"));
        db.m_db.Execute(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, ZTVT_ID) "
                                       "VALUES (0, 0, 0)"));
        db.m_db.Execute(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (0, 0)"));
        // After the rename, any read of the table fails in the engine.
        db.m_db.Execute(QStringLiteral("ALTER TABLE \"%1\" RENAME TO gone").arg(QLatin1String(table)));
        // Cleared so that the check at the end shows the failed export did not mark the database
        // as modified.
        db.m_bModified = false;
        ScriptedFiles files;
        files.Answer(path);
        // Export returns true because a name was chosen, even though nothing was written.
        EXPECT_TRUE(CArchivExport(db).Export(0)) << table;
        const QStringList texts = m_messages.Texts();
        // The engine error comes second, after the overwrite question, and the save failure comes
        // last.
        ASSERT_GE(texts.size(), 3) << table;
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("DAO error "))) << table;
        EXPECT_EQ(texts.last(), kFehler);
        EXPECT_EQ(m_messages.Shown().back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(ReadBytes(path), QByteArray("alt")) << "the old file stays untouched";
        EXPECT_FALSE(db.m_bModified);
    }
}

TEST_F(ArchivExportTest, UnwritableFileIsReported)
{
    BuildFixtureProject();
    ScriptedFiles files;
    // The folder "fehlt" does not exist, so the file cannot be created.
    files.Answer(m_dir.File(QStringLiteral("fehlt/da.edx")));
    EXPECT_TRUE(CArchivExport(m_db).Export(0)) << "a name was chosen";
    EXPECT_EQ(m_messages.Texts(), QStringList({kFehler}));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
}

TEST_F(ArchivExportTest, MissingRowsGiveEmptyTextsAndMeasurementsNeedNoPoint)
{
    BuildFixtureProject();
    Sql(QStringLiteral("DELETE FROM Messpunkt"));
    Sql(QStringLiteral("DELETE FROM Auftraggeber"));
    Sql(QStringLiteral("DELETE FROM Geraetetyp"));
    CDatei datei;
    // Build fills the CDatei directly, without any dialog or file.
    ASSERT_TRUE(CArchivExport(m_db).Build(0, datei));
    const QStringList& lines = datei.Lines();
    // The third line holds the project record. Fields 1 and 12 are expected empty once the deleted
    // rows are gone, while field 3 still reads "Bau AG".
    const CCsvZeile projekt(lines.at(2));
    EXPECT_EQ(projekt.GetField(1), QString());
    EXPECT_EQ(projekt.GetField(12), QString());
    EXPECT_EQ(projekt.GetField(3), QStringLiteral("Bau AG"));
    const CCsvZeile blatt(lines.at(ArchivFormat::Find(lines, ArchivFormat::Abschnitt::Aufmassblaetter).begin + 1));
    for (int field = 18; field <= 21; ++field)
        EXPECT_EQ(blatt.GetField(field), QString()) << field;
    const ArchivFormat::Lage messungen = ArchivFormat::Find(lines, ArchivFormat::Abschnitt::Messungen);
    // Each section starts with a heading line. All four measurements are written although no point
    // row is left, and the point section holds its heading only.
    EXPECT_EQ(messungen.end - messungen.begin - 1, 4);
    EXPECT_EQ(ArchivFormat::Find(lines, ArchivFormat::Abschnitt::Messpunkte).end
                  - ArchivFormat::Find(lines, ArchivFormat::Abschnitt::Messpunkte).begin,
              1);
    EXPECT_TRUE(m_messages.Shown().empty());
}

// Stored texts the file cannot hold (a database of an earlier version, an
// import of an earlier version) may stand where no editor reaches them: a
// client line or a counter-pole in use. The export names each text once in
// one question, with every record and field it stands in, an invisible
// character by its code point; not under the wait cursor. No writes nothing
// and keeps the old file, Yes writes each such character as its token.
TEST_F(ArchivExportTest, TextsTheFileCannotHoldAreNamedInOneQuestion)
{
    BuildFixtureProject();
    // Three stored texts with characters the file cannot hold: Ł and ź in the client line, Ł in a
    // counter-pole, and U+FEFF in a work item name.
    Sql(QStringLiteral("UPDATE Auftraggeber SET AG1 = ?"), {QString::fromUtf8("Abt. Łódź")});
    Sql(QStringLiteral("UPDATE Gegenpol SET Gegenpol = ? WHERE Gegenpol_ID = 2"), {QString::fromUtf8("ST RO Ł30")});
    Sql(QStringLiteral("UPDATE Bauleistung SET Name = ? WHERE Bauleistung_ID = 0"),
        {QStringLiteral("Deckschicht") + QChar(0xFEFF) + QStringLiteral(" Nord")});
    // Cleared so that the final check shows neither pass marked the database as modified.
    m_db.m_bModified = false;
    const QString path = m_dir.File(QStringLiteral("alt.edx"));
    WriteText(path, "alt");
    const QString frage = QString::fromUtf8(
        "Gespeicherte Texte enthalten Zeichen,\ndie die Datei nicht aufnehmen kann:\n\n"
        "Text \"Abt. Łódź\" mit \"Ł\" (U+0141) und \"ź\" (U+017A):\n"
        "    Baumaßnahme \"Straßenbau Süd; B 27\", Feld \"Auftraggeber, Zeile 1\"\n"
        "    Bauleistung \"Deckschicht<U+FEFF> Nord\", Feld \"Auftraggeber, Zeile 1\"\n"
        "    Bauleistung \"Tragschicht Süd\", Feld \"Auftraggeber, Zeile 1\"\n"
        "    Abrechnungsbereich Nr. 1 bis 12.5 der Bauleistung \"Deckschicht<U+FEFF> Nord\", "
        "Feld \"Auftraggeber, Zeile 1\"\n"
        "Text \"Deckschicht<U+FEFF> Nord\" mit U+FEFF (unsichtbar):\n"
        "    Bauleistung \"Deckschicht<U+FEFF> Nord\", Feld \"Name der Bauleistung\"\n"
        "Text \"ST RO Ł30\" mit \"Ł\" (U+0141):\n"
        "    Bauleistung \"Tragschicht Süd\", Feld \"Gegenpol\"\n"
        "    Aufmaßblatt Nr. 1 der Bauleistung \"Deckschicht<U+FEFF> Nord\", Feld \"Gegenpol 3\"\n"
        "\nDie Datei enthält an Stelle jedes dieser Zeichen seinen Code:\n"
        "    \"Ł\" (U+0141) als {#U+0141#}\n"
        "    \"ź\" (U+017A) als {#U+017A#}\n"
        "    U+FEFF (unsichtbar) als {#U+FEFF#}\n"
        "Der Import des Programms macht daraus wieder das Zeichen.\n"
        "Die gespeicherten Texte bleiben, wie sie sind.\n\n"
        "Soll die Datei so geschrieben werden?");
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        RecordedBusy busy;
        BusyAtMessages messages(busy);
        // The first Yes answers the overwrite question for alt.edx; the second answer goes to the
        // question about characters.
        messages.answers = {MsgAnswer::Yes, answer};
        ScriptedFiles files;
        files.Answer(path);
        RecordedStatus status;
        EXPECT_TRUE(CArchivExport(m_db, &busy).Export(0));
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].text, frage);
        EXPECT_EQ(messages.shown[1].icon, MsgIcon::Question);
        EXPECT_EQ(messages.shown[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.busyAt, std::vector<bool>({false, false}));
        EXPECT_FALSE(busy.busy);
        // In both passes, no temporary or second file is left in the folder.
        EXPECT_EQ(QDir(m_dir.Path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.edx")})
            << "no file is left beside it";
        if (answer == MsgAnswer::No) {
            EXPECT_EQ(ReadBytes(path), QByteArray("alt"));
            EXPECT_TRUE(status.texts.isEmpty()) << "nothing was exported";
        } else {
            const QByteArray bytes = ReadBytes(path);
            // Ł and ź become their tokens, while ó, which the file can hold, is written as the
            // single byte F3.
            EXPECT_TRUE(bytes.contains("Abt. {#U+0141#}\xF3" "d{#U+017A#};")) << bytes.toStdString();
            EXPECT_TRUE(bytes.contains(";ST RO {#U+0141#}30;"));
            // No character was replaced by a question mark.
            EXPECT_FALSE(bytes.contains('?'));
            EXPECT_EQ(status.texts.size(), 1);
        }
    }
    EXPECT_FALSE(m_db.m_bModified);
}

} // namespace
