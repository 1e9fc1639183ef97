/*
 * Tests the archive import at three depths: single work-item and sheet lines read straight into a
 * CArchivImport's arrays, whole line lists fed through ImportLines, and files read from disk
 * through ImportFile. They run against the fixture's database m_db, the scripted dialogs m_ui and
 * the recording message sink m_messages. Results are read back with small SQL helpers. A refused
 * import is checked by comparing Dump() before and after and by confirming m_bModified stays
 * false. Round trips export the imported project again and compare it with the fixture file once
 * the ids of the source database are blanked.
 */
#include "ExchangeFixture.h"

#include "core/exchange/ArchivFormat.h"
#include "core/exchange/CArchivExport.h"
#include "core/exchange/CArchivImport.h"
#include "core/model/CCsvZeile.h"
#include "core/model/CDatei.h"
#include "core/model/CLZA.h"
#include "core/model/CWaehrung.h"
#include "core/evaluation/CMesspunkt.h"

#include <QFile>

#include <cfloat>
#include <functional>
#include <map>
#include <random>

namespace {

// The refusal shown for any file not taken as an export file: one the dialog rejected, a project
// line with the wrong field count, binary data, or a path that does not exist.
const QString kKeineExportdatei = QStringLiteral("Die ausgewählte Datei ist keine Korvanex-Exportdatei\n"
                                                 "und kann daher nicht importiert werden!");
// The fixture project's name holds a semicolon (the field separator) and non-ASCII letters, so
// every test comparing it checks that both come through the import.
const QString kProjekt = QStringLiteral("Straßenbau Süd; B 27");

QStringList GoldenLines()
{
    // The file is loaded anew on each call, so a test that edits the returned list never changes
    // what the next call sees.
    CDatei datei;
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value; a failed load is reported and the lines are still returned.
    EXPECT_TRUE(datei.LoadFile(TestDataPath(QStringLiteral("exchange/Fixture.edx"))));
    return datei.Lines();
}

// A line of the golden file with fields replaced, cut to `fields` fields.
QString ChangedLine(int lineIndex, const std::map<int, QString>& changes, int fields = -1)
{
    // Each key in `changes` indexes the split fields and must be below the line's field count.
    // Example: {{18, "12,5"}} replaces the nineteenth field.
    QStringList parts = GoldenLines().at(lineIndex).split(u';');
    for (const auto& [field, text] : changes)
        parts[field] = text;
    // The cut comes after the replacements, so a change at an index of `fields` or above is
    // dropped again. A cut to 168 keeps indices 0 to 167; -1 keeps the whole line.
    if (fields >= 0)
        parts = parts.mid(0, fields);
    return parts.join(u';');
}

// The lines with the ids of the source database blanked: field 0 of every
// record line and the sheet's own id.
QStringList WithoutSourceIds(QStringList lines)
{
    // Only lines strictly between the sheet section's begin and end are sheet records, whose field
    // 1 is the sheet's own id; field 0 there names the work item.
    const ArchivFormat::Lage sheets = ArchivFormat::Find(lines, ArchivFormat::Abschnitt::Aufmassblaetter);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList fields = lines[i].split(u';');
        // Skipped are lines without a separator, such as section markers and the version line, and
        // the project line right after the BAUMASSNAHME marker, whose field 0 is the project's
        // name and must survive the comparison. The marker position is looked up again on every
        // pass.
        if (fields.size() < 2 || ArchivFormat::Find(lines, ArchivFormat::Abschnitt::Baumassnahme).begin + 1 == i)
            continue;
        // Field 0 holds an id in every other record line, the record's own or its owner's, and the
        // import replaces these with free ids, so they cannot match between source and result.
        fields[0].clear();
        if (i > sheets.begin && i < sheets.end)
            fields[1].clear();
        lines[i] = fields.join(u';');
    }
    return lines;
}

// Notes whether the import showed the wait cursor at each message box, and
// passes the box on to the test's script.
class BusyAtMessages : public MessageSink
{
public:
    // Installs itself as the message sink for its lifetime. It has to be destroyed before `next`,
    // and `next` must be the sink that was current, because the destructor restores `next` rather
    // than whatever sink came before.
    BusyAtMessages(const ScriptedImportUi& ui, MessageSink& next) : m_ui(ui), m_next(next)
    {
        SetMessageSink(this);
    }
    ~BusyAtMessages() override { SetMessageSink(&m_next); }
    MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons) override
    {
        // The wait-cursor state is sampled at the moment each box appears, then the box goes on,
        // so its answer still comes from `next`'s script.
        busy.push_back(m_ui.busy);
        return m_next.Show(text, caption, icon, buttons);
    }
    // One entry per message shown, in the order shown.
    std::vector<bool> busy;

private:
    const ScriptedImportUi& m_ui;
    MessageSink& m_next;
};

// Indices into the fixture's lines; a message's "Zeile" number is the index plus one, as the tests
// below compute it.
constexpr int kBauleistung0 = 5; // index of the first work-item line
// Index of the first sheet line; the second sheet is at kAufmassblatt0 + 1.
constexpr int kAufmassblatt0 = 21;

class ArchivImportTest : public ExchangeFixture
{
protected:
    // Imports the lines as if read from a file the dialog accepted.
    bool ImportLines(const QStringList& lines)
    {
        // A fresh import each call, with lines added straight to its file object, so the file
        // dialog and the reading of bytes are skipped and only line parsing, checking and storing
        // are tested.
        CArchivImport import(m_db, m_ui);
        for (const QString& line : lines)
            import.m_datei.AddLine(line);
        return import.ImportLines();
    }

    double Value(const QString& sql, const std::vector<DaoValue>& values = {})
    {
        // Values bind to the statement's placeholders from 1 upwards, in the order given.
        DaoStatement stmt(m_db.m_db.Handle(), sql, "test");
        for (size_t i = 0; i < values.size(); ++i)
            stmt.Bind(static_cast<int>(i) + 1, values[i]);
        // Only the first row's first column is read. -12345 stands for "no row", so a missing
        // record fails a numeric expectation with an unmistakable value.
        return stmt.Step() ? stmt.ColumnDouble(0) : -12345;
    }

    QString Text(const QString& sql, const std::vector<DaoValue>& values = {})
    {
        DaoStatement stmt(m_db.m_db.Handle(), sql, "test");
        for (size_t i = 0; i < values.size(); ++i)
            stmt.Bind(static_cast<int>(i) + 1, values[i]);
        return stmt.Step() ? stmt.ColumnText(0) : QStringLiteral("<none>");
    }
};

// Each case reads one work-item line, changed and/or cut, into a new import whose current project
// is 7. The line carries no version line, so the field count alone decides the layout. The checks
// run on the work item and on its deduction record, which is stored at the same array index.
TEST_F(ArchivImportTest, WorkItemLineReadsLayoutsNumbersMixesAndFoundation)
{
    struct Case
    {
        const char* what;
        std::map<int, QString> changes;
        int fields;
        std::function<void(const CBauleistung&, const CAbzugsberechnung&)> check;
    };
    const Case cases[] = {
        {"168 fields: base course 1 becomes 2", {}, 168,
         [](const CBauleistung& bl, const CAbzugsberechnung& a) {
             // At 168 fields the line is of the earlier layout: its base course 1 (id 3, target
             // 10, AD 10.25, price 12.5) moves into base course 2, and base course 1 is left 0.
             EXPECT_EQ(bl.Tragschicht2_ID, 3);
             EXPECT_EQ(bl.Tragschicht_ID, 0);
             EXPECT_FLOAT_EQ(bl.Soll_Tragschicht2, 10.0f);
             EXPECT_FLOAT_EQ(bl.Soll_Tragschicht, 0.0f);
             EXPECT_FLOAT_EQ(bl.AD_Tragschicht2, 10.25f);
             EXPECT_FLOAT_EQ(bl.AD_Tragschicht, 0.0f);
             EXPECT_FLOAT_EQ(a.AEP_TS2, 12.5f);
             EXPECT_FLOAT_EQ(a.AEP_TS, 0.0f);
             EXPECT_TRUE(a.m_bMittel[5]);
             // The mean flag of index 0 is copied to index 5 and stays set at index 0, unlike the
             // ids, targets and prices, which move.
             EXPECT_TRUE(a.m_bMittel[0]) << "the mean flag is copied, not moved";
             // Field 172, which names the foundation, is cut off, so there is no foundation.
             EXPECT_EQ(bl.Fundschicht_ID, 0);
         }},
        {"10 fields: the rest empty and 0", {}, 10,
         [](const CBauleistung& bl, const CAbzugsberechnung& a) {
             // Fields past the cut read as empty and 0; the currency becomes kNone and the price
             // is not computed.
             EXPECT_EQ(bl.OZ1, QStringLiteral("02.01"));
             EXPECT_FLOAT_EQ(bl.Station_Ende, 0.0f);
             EXPECT_EQ(bl.Deckschicht_ID, 0);
             EXPECT_EQ(bl.Tragschicht2_ID, 0);
             EXPECT_FLOAT_EQ(bl.Rautiefe, 0.0f);
             EXPECT_EQ(bl.Auswertungsdatum, 0);
             EXPECT_EQ(a.Waehrungs_ID, CWaehrung::kNone);
             EXPECT_FALSE(a.EP_berechnen);
         }},
        {"decimal comma", {{18, "12,5"}, {19, "13.75"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) {
             // Both the decimal comma and the decimal point are read.
             EXPECT_FLOAT_EQ(bl.Station_Anfang, 12.5f);
             EXPECT_FLOAT_EQ(bl.Station_Ende, 13.75f);
             // With all fields, the line is of the current layout and base course 1 stays where it
             // is.
             EXPECT_EQ(bl.Tragschicht_ID, 3) << "the current layout keeps base course 1";
         }},
        {"unknown mix", {{21, "Gussasphalt X"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) {
             // A mix name that matches no mix gives the layer id 0; its target stays at the 4.0
             // the line holds.
             EXPECT_EQ(bl.Deckschicht_ID, 0);
             EXPECT_FLOAT_EQ(bl.Soll_Deckschicht, 4.0f) << "the target stays as read";
         }},
        {"HGT", {{172, "HGT"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) { EXPECT_EQ(bl.Fundschicht_ID, 2); }},
        {"HGF", {{172, "HGF"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) { EXPECT_EQ(bl.Fundschicht_ID, 3); }},
        {"FS", {{172, "FS"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) { EXPECT_EQ(bl.Fundschicht_ID, 1); }},
        {"16-bit fields clamp", {{20, "70000"}, {43, "-99999"}, {162, "40000"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung& a) {
             // ReadBauleistungLine clamps to the int16 range, not wrapping: 70000 and 40000 give
             // 32767, and -99999 gives -32768.
             EXPECT_EQ(bl.Station_Abstand, 32767);
             EXPECT_EQ(bl.Baulos.BaulosTyp, -32768);
             EXPECT_EQ(a.m_nAnzahl[0], 32767);
         }},
        {"the figures of the dialogs' fields as typing rounds them",
         {{24, "4.450"}, {25, "3.450"}, {28, "4.456"}, {38, "0.45"}, {44, "6000.049"}, {136, "12.345"},
          {139, "100.005"}},
         -1,
         [](const CBauleistung& bl, const CAbzugsberechnung& a) {
             // Each figure is rounded half-up from the digits written, to the places its dialog
             // field shows. "4.450" becomes 4.5, though the nearest float to 4.45 lies below it.
             // "4.456" becomes 4.46 for AD, and "100.005" becomes 100.01.
             EXPECT_EQ(bl.Soll_Deckschicht, 4.5f);
             EXPECT_EQ(bl.Soll_Abi1, 3.5f);
             EXPECT_EQ(bl.GetSollTextDecke(), QStringLiteral("8.0"));
             EXPECT_EQ(bl.AD_Deckschicht, 4.46f);
             EXPECT_EQ(bl.Rautiefe, 0.5f);
             // "6000.049" rounds to one place as 6000.0, so 0.049 is lost rather than carried.
             EXPECT_EQ(bl.Baulos.BaulosM2, 6000.0);
             EXPECT_EQ(a.AEP_TS, 12.35);
             EXPECT_EQ(a.Flaeche_GesamtesLos, 100.01);
         }},
        {"figures a single holds exactly, rounded once from the digits written",
         {{139, "262144.125"}, {136, "1048576.125"}, {44, "1048576.25"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung& a) {
             // These halves are held exactly by a float, so a tie rounds up from the written
             // digits and is not rounded a second time: 262144.125 becomes 262144.13, and
             // 1048576.25 becomes 1048576.3 at one place.
             EXPECT_EQ(a.Flaeche_GesamtesLos, 262144.13);
             EXPECT_EQ(a.AEP_TS, 1048576.13);
             EXPECT_EQ(bl.Baulos.BaulosM2, 1048576.3);
         }},
        {"a target of 0 or less is none, as the work-item dialog shows it", {{24, "-1.0"}, {27, "-0.04"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) {
             // A target of 0 or below on a layer the item has reads as 0 and shows as no text;
             // "-0.04" for base course 1 gives 0 as well.
             EXPECT_EQ(bl.Soll_Deckschicht, 0.0f);
             EXPECT_EQ(bl.GetSollTextDS(), QString());
             EXPECT_EQ(bl.Soll_Tragschicht, 0.0f);
         }},
        {"a target of a layer the work item lacks stays as read", {{21, "Gussasphalt X"}, {24, "-1.0"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) { EXPECT_EQ(bl.Soll_Deckschicht, -1.0f); }},
        {"huge decimals clamp", {{24, "1e300"}, {28, "-1e300"}}, -1,
         [](const CBauleistung& bl, const CAbzugsberechnung&) {
             // Values beyond float range clamp to ±FLT_MAX rather than becoming infinite.
             EXPECT_FLOAT_EQ(bl.Soll_Deckschicht, FLT_MAX);
             EXPECT_FLOAT_EQ(bl.AD_Deckschicht, -FLT_MAX);
         }},
        {"no currency", {{150, ""}}, -1,
         [](const CBauleistung&, const CAbzugsberechnung& a) {
             // An empty currency field gives kNone.
             EXPECT_EQ(a.Waehrungs_ID, CWaehrung::kNone);
         }},
        {"currency by name", {{150, "€"}}, -1,
         [](const CBauleistung&, const CAbzugsberechnung& a) { EXPECT_EQ(a.Waehrungs_ID, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArchivImport import(m_db, m_ui);
        import.m_Baumassnahme.Baumassnahme_ID = 7;
        ASSERT_TRUE(import.ReadBauleistungLine(CCsvZeile(ChangedLine(kBauleistung0, c.changes, c.fields))));
        ASSERT_EQ(import.m_arrBauleistungen.GetSize(), 1);
        const CBauleistung& bl = import.m_arrBauleistungen.GetAt(0);
        // The work item's own id comes out as 0, and its project id is the import's current
        // project, 7, never a value from the line.
        EXPECT_EQ(bl.Bauleistung_ID, 0);
        EXPECT_EQ(bl.Baumassnahme_ID, 7);
        c.check(bl, import.m_arrAbzug.GetAt(0));
    }
    // Reading a line alone shows no message, even for the clamped and unknown values above.
    EXPECT_TRUE(m_messages.Shown().empty());
}

// Field 14 of a sheet line is taken only for 0 to 31, leading blanks allowed. Empty, out of range
// or non-numeric text leaves the 3 of a new sheet; "300" does not wrap to 44.
TEST_F(ArchivImportTest, SeriesMaskTakesZeroToThirtyOne)
{
    struct Case
    {
        QString field;
        uint8_t expected;
    };
    // MessType2: a new sheet has 3.
    const Case cases[] = {{"0", 0}, {"31", 31}, {" 7", 7}, {"", 3}, {"32", 3}, {"-1", 3}, {"abc", 3}, {"300", 3}};
    for (const Case& c : cases) {
        CArchivImport import(m_db, m_ui);
        ASSERT_TRUE(import.ReadAufmassblattLine(CCsvZeile(ChangedLine(kAufmassblatt0, {{14, c.field}}))));
        EXPECT_EQ(import.m_arrAufmassblaetter.GetAt(0).MessType2, c.expected) << c.field.toStdString();
    }
}

TEST_F(ArchivImportTest, SheetWithoutDeviceTakesItsWorkItems)
{
    CArchivImport import(m_db, m_ui);
    // The work item is read first; a sheet can take its device only from work items already read.
    ASSERT_TRUE(import.ReadBauleistungLine(CCsvZeile(GoldenLines().at(kBauleistung0))));
    const int16_t device = import.m_arrBauleistungen.GetAt(0).Geraetetyp_ID;
    // Blank device fields 18 to 20 mark a sheet without a device; field 21's text alone does not
    // give it one.
    const std::map<int, QString> noDevice{{18, ""}, {19, ""}, {20, ""}, {21, "only info"}};
    ASSERT_TRUE(import.ReadAufmassblattLine(CCsvZeile(ChangedLine(kAufmassblatt0, noDevice))));
    EXPECT_EQ(import.m_arrAufmassblaetter.GetAt(0).GeraeteTyp_ID, device);
    std::map<int, QString> orphan = noDevice;
    // Field 0 names the work item; work item 5 was never read, so there is no device to take and
    // the sheet keeps 0.
    orphan[0] = QStringLiteral("5");
    ASSERT_TRUE(import.ReadAufmassblattLine(CCsvZeile(ChangedLine(kAufmassblatt0, orphan))));
    EXPECT_EQ(import.m_arrAufmassblaetter.GetAt(1).GeraeteTyp_ID, 0);
}

// Projects 0, 1, 2 and 5 already exist, so the imported project takes 3, the smallest free id.
// Work items 0 and 2 exist, so the imported ones take 1 and 3. Sheet 0 exists, so the sheets take
// 1 and 2, linked to work items 1 and 3 in turn. Every dependent record follows the new ids.
TEST_F(ArchivImportTest, ProjectAndWorkItemsTakeTheSmallestFreeIds)
{
    for (int id : {0, 1, 2, 5})
        Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name) VALUES (?, ?)"),
            {id, QStringLiteral("P%1").arg(id)});
    for (int id : {0, 2})
        Sql(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID) VALUES (?, 5)"), {id});
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (0, 2)"));
    // Reset so that the check below sees only the import's change.
    m_db.m_bModified = false;

    ASSERT_TRUE(ImportFile(TestDataPath(QStringLiteral("exchange/Fixture.edx"))));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Text(QStringLiteral("SELECT Name FROM Baumassnahme WHERE Baumassnahme_ID = 3")), kProjekt);
    EXPECT_EQ(Text(QStringLiteral("SELECT group_concat(Bauleistung_ID, ',') FROM "
                                  "(SELECT Bauleistung_ID FROM Bauleistung WHERE Baumassnahme_ID = 3 "
                                  "ORDER BY Bauleistung_ID)")),
              QStringLiteral("1,3"));
    EXPECT_EQ(Text(QStringLiteral("SELECT group_concat(Aufmassblatt_ID || ':' || Bauleistung_ID, ',') FROM "
                                  "(SELECT * FROM Aufmassblatt WHERE Bauleistung_ID <> 2 ORDER BY Aufmassblatt_ID)")),
              QStringLiteral("1:1,2:3"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Messung WHERE Aufmassblatt_ID = 1")), 4);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Messpunkt WHERE Bauleistung_ID = 1")), 4);
    EXPECT_EQ(Value(QStringLiteral("SELECT Bauleistung_ID FROM Objekt")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Bauleistung_ID FROM Abrechnungsbereich")), 1);
    EXPECT_EQ(Text(QStringLiteral("SELECT group_concat(Bauleistung_ID, ',') FROM Abzugsberechnung")),
              QStringLiteral("1,3"));
    // The creation date is set to the fixture's clock, not read from the file.
    EXPECT_EQ(Value(QStringLiteral("SELECT angelegt_am FROM Baumassnahme WHERE Baumassnahme_ID = 3")), kNow);

    // The project reads back as it was written, whatever its new ids.
    const QString again = m_dir.File(QStringLiteral("again.edx"));
    // Exporting project 3 and blanking source ids must give back the fixture's lines, proving that
    // only ids changed.
    ASSERT_TRUE(ExportTo(m_db, 3, again));
    CDatei written;
    ASSERT_TRUE(written.LoadFile(again));
    EXPECT_EQ(WithoutSourceIds(written.Lines()), WithoutSourceIds(GoldenLines()));
}

TEST_F(ArchivImportTest, FileAnEditorSavedAsUtf8KeepsItsUmlauts)
{
    // The fixture is rewritten as UTF-8 with CRLF line ends, once without and once with the UTF-8
    // byte order mark.
    const QByteArray utf8 = (GoldenLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    const QString path = m_dir.File(QStringLiteral("utf8.edx"));
    int n = 0;
    for (const QByteArray& bytes : {utf8, QByteArray("\xEF\xBB\xBF") + utf8}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // The second file replaces the project of the first.
        m_ui.konflikte = {{NamenskonfliktAntwort::Ersetzen, QString()}};
        ASSERT_TRUE(ImportFile(path));
        EXPECT_EQ(Text(QStringLiteral("SELECT group_concat(Name, '|') FROM Baumassnahme")), kProjekt);
        const QString again = m_dir.File(QStringLiteral("again%1.edx").arg(++n));
        ASSERT_TRUE(ExportTo(m_db, 0, again));
        CDatei written;
        ASSERT_TRUE(written.LoadFile(again));
        EXPECT_EQ(WithoutSourceIds(written.Lines()), WithoutSourceIds(GoldenLines()));
    }
}

// An archive saved as UTF-8 by an editor may hold characters the program's
// files cannot: the first such text is refused by its line, field and every
// such character, before anything is stored. Characters Windows-1252 holds
// (umlauts, ß, €, „“) import as ever.
TEST_F(ArchivImportTest, Utf8FileWithATextTheFilesCannotHoldIsRefusedByLineFieldAndCharacters)
{
    // Line indices of the project line, the first billing area and the second measurement; the
    // expected "Zeile" is each plus one.
    constexpr int kProjektZeile = 2;
    constexpr int kAbrBereich0 = 12;
    constexpr int kMessung1 = 26;
    const struct
    {
        int line;
        int field;
        // Each refusal lists only the characters Windows-1252 lacks: in "Kern Ø ✓ 😀" the Ø is left
        // out, and the emoji counts as one character, U+1F600. The wording switches between "das
        // Zeichen … das" and "die Zeichen … die" with the count.
        const char* text;    // UTF-8
        const char* meldung; // empty: imported
    } cases[] = {
        {kProjektZeile, 0, "Łódź Nord",
         "Zeile 3):\nFeld 1 (Name der Baumaßnahme) \"Łódź Nord\"\nenthält die Zeichen \"Ł\" (U+0141) und "
         "\"ź\" (U+017A),\ndie"},
        {kAbrBereich0, 1, "Abt. Łódź",
         "Zeile 13):\nFeld 2 (Auftraggeber, Zeile 1) \"Abt. Łódź\"\nenthält die Zeichen \"Ł\" (U+0141) und "
         "\"ź\" (U+017A),\ndie"},
        {kBauleistung0, 33, "ST RO Ł30",
         "Zeile 6):\nFeld 34 (Gegenpol) \"ST RO Ł30\"\nenthält das Zeichen \"Ł\" (U+0141),\ndas"},
        {kAufmassblatt0 + 1, 24, "ST RO Ł30",
         "Zeile 23):\nFeld 25 (Gegenpol 3) \"ST RO Ł30\"\nenthält das Zeichen \"Ł\" (U+0141),\ndas"},
        {kAufmassblatt0 + 1, 18, "MIT-SCAN-Ł2",
         "Zeile 23):\nFeld 19 (Gerätetyp) \"MIT-SCAN-Ł2\"\nenthält das Zeichen \"Ł\" (U+0141),\ndas"},
        {kMessung1, 5, "Kern Ø ✓ 😀",
         "Zeile 27):\nFeld 6 (Bemerkungen) \"Kern Ø ✓ 😀\"\nenthält die Zeichen \"✓\" (U+2713) und "
         "\"😀\" (U+1F600),\ndie"},
        {kProjektZeile, 0, "Straßenbau Süd „Los 2“ für 5 €", ""},
    };
    const QString path = m_dir.File(QStringLiteral("utf8.edx"));
    // Taken once; each refused case must leave the database exactly as this.
    const QString before = Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_messages.Clear();
        QStringList lines = GoldenLines();
        lines[c.line] = ChangedLine(c.line, {{c.field, QString::fromUtf8(c.text)}});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        file.close();
        const bool imported = ImportFile(path);
        // An empty message means the text must import. This case is last, because the project it
        // stores would make later cases differ from `before`.
        if (*c.meldung == 0) {
            EXPECT_TRUE(imported);
            EXPECT_EQ(Text(QStringLiteral("SELECT Name FROM Baumassnahme")), QString::fromUtf8(c.text));
            EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
            continue;
        }
        EXPECT_FALSE(imported);
        // The case's text is set into the fixed frame after its opening parenthesis, giving
        // "(Zeile N):\nFeld …".
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{QString::fromUtf8("Ein Text der Importdatei kann nicht gespeichert werden (%1 die "
                                                "Dateien des Programms (Archiv, CSV) nicht aufnehmen können.\n\n"
                                                "Es wurde nichts importiert.")
                                  .arg(QString::fromUtf8(c.meldung))});
        EXPECT_EQ(Dump(), before) << "nothing imported";
        EXPECT_FALSE(m_db.m_bModified);
    }
}

class ArchivConflictTest : public ArchivImportTest
{
protected:
    void SetUp() override
    {
        ArchivImportTest::SetUp();
        // A project named like the fixture's sits at id 0 and one named "Dritte" at 1, so the
        // import meets a name conflict. Work item 4 shows whether the old project's records
        // survive.
        Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name) VALUES (0, ?), (1, 'Dritte')"),
            {kProjekt});
        Sql(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name) VALUES (4, 0, 'alt')"));
        m_db.m_bModified = false;
    }
};

TEST_F(ArchivConflictTest, RenameTakesTheNewNameAndTheFreeId)
{
    using A = NamenskonfliktAntwort;
    // The first rename collides with "Dritte" and must be asked again; the second, "Neu", is free
    // and takes id 2, the smallest unused.
    m_ui.konflikte = {{A::Umbenennen, QStringLiteral("Dritte")}, {A::Umbenennen, QStringLiteral("Neu")}};
    ASSERT_TRUE(ImportFile(TestDataPath(QStringLiteral("exchange/Fixture.edx"))));
    EXPECT_EQ(m_ui.gefragteNamen, QStringList({kProjekt, QStringLiteral("Dritte")}))
        << "a rename onto a third project asks again";
    EXPECT_EQ(Text(QStringLiteral("SELECT Name FROM Baumassnahme WHERE Baumassnahme_ID = 2")), QStringLiteral("Neu"));
    EXPECT_EQ(Count(QStringLiteral("Baumassnahme")), 3);
    EXPECT_EQ(Text(QStringLiteral("SELECT Name FROM Bauleistung WHERE Bauleistung_ID = 4")), QStringLiteral("alt"));
    // Neither conflict question is shown under the wait cursor.
    EXPECT_EQ(m_ui.busyBeiFrage, std::vector<bool>({false, false}));
}

TEST_F(ArchivConflictTest, ReplaceDeletesTheExistingProjectAndReusesItsId)
{
    // Replacing deletes project 0 with its work item 4, and the import then takes the freed id 0
    // and work-item ids 0 and 1.
    m_ui.konflikte = {{NamenskonfliktAntwort::Ersetzen, QString()}};
    ASSERT_TRUE(ImportFile(TestDataPath(QStringLiteral("exchange/Fixture.edx"))));
    EXPECT_EQ(Text(QStringLiteral("SELECT Name FROM Baumassnahme WHERE Baumassnahme_ID = 0")), kProjekt);
    EXPECT_EQ(Count(QStringLiteral("Baumassnahme")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Bauleistung WHERE Name = 'alt'")), 0)
        << "the replaced project's work items are gone";
    EXPECT_EQ(Text(QStringLiteral("SELECT group_concat(Bauleistung_ID, ',') FROM Bauleistung")),
              QStringLiteral("0,1"));
}

TEST_F(ArchivConflictTest, CancelAndEscapeLeaveTheDatabaseAsItWas)
{
    // Both answers that stop the import are tried; the dump is taken again each round.
    for (const NamenskonfliktAntwort antwort : {NamenskonfliktAntwort::Abbrechen, NamenskonfliktAntwort::Abgebrochen}) {
        const QString before = Dump();
        m_ui.konflikte = {{antwort, QString()}};
        EXPECT_FALSE(ImportFile(TestDataPath(QStringLiteral("exchange/Fixture.edx"))));
        // Even fields of the project line that could be written early must not remain once the
        // import stops.
        EXPECT_EQ(Dump(), before) << "nor the client and contractor of the project line stay";
        EXPECT_FALSE(m_db.m_bModified);
        EXPECT_TRUE(m_messages.Shown().empty());
    }
}

TEST_F(ArchivImportTest, PositionQuestionOffersTheUsedPositions)
{
    QStringList lines = GoldenLines();
    // "{#SK#}" in the file reads as a semicolon, so the work item's position list is "li ; re", as
    // the question quotes it.
    lines[kBauleistung0] = ChangedLine(kBauleistung0, {{10, "li {#SK#} re"}});
    // Two points without position after the last one ("0;1.0;12.500;li;...").
    lines.insert(19, ChangedLine(15, {{1, "14.5"}, {3, ""}}));
    lines.insert(19, ChangedLine(15, {{1, "14.0"}, {3, ""}, {9, "alt "}}));
    const QString question = QStringLiteral("Ungültige Lage zur Achse in der Baumassnahme 'Deckschicht Nord': "
                                            "'li ; re'\nKorrektur auf: 'li ; mi ; X' ?");
    // Each answer gets its own temporary database and dialogs, so the second import does not meet
    // the first's project.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        TestDatabase file;
        CDb db;
        ASSERT_TRUE(db.Open(file.Path()));
        ScriptedImportUi ui;
        m_messages.Clear();
        m_messages.Answer(answer);
        BusyAtMessages busy(ui, m_messages);
        CArchivImport import(db, ui);
        for (const QString& line : lines)
            import.m_datei.AddLine(line);
        ASSERT_TRUE(import.ImportLines());
        // One message, the position question, and no wait cursor while it is shown; the cursor is
        // off again afterwards.
        EXPECT_EQ(busy.busy, std::vector<bool>({false})) << "no wait cursor over the question";
        EXPECT_FALSE(ui.busy);
        ASSERT_EQ(m_messages.Shown().size(), 1u);
        EXPECT_EQ(m_messages.Shown()[0].text, question);
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::None);
        EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNo);

        CBauleistung bl;
        bl.Bauleistung_ID = 0;
        ASSERT_TRUE(db.GetBauleistung(bl));
        CLZA lza;
        lza.LZA_ID = bl.LZA_ID;
        db.GetLZA(lza);
        // Only Yes replaces the work item's position list with the offered one. Either way, the
        // point left without a position gets "X" and a note appended to its remark, while point
        // 14.5 is not checked.
        EXPECT_EQ(lza.LZA, answer == MsgAnswer::Yes ? QStringLiteral("li ; mi ; X") : QStringLiteral("li ; re"));
        EXPECT_EQ(bl.angelegt_am, kNow);
        CMesspunkt empty;
        empty.Bauleistung_ID = 0;
        empty.LfdNr = 14.0f;
        ASSERT_TRUE(db.GetMesspunkt(empty));
        EXPECT_EQ(empty.LZA, QStringLiteral("X"));
        EXPECT_EQ(empty.Bemerkungen, QStringLiteral("alt LZA leer"));
        CMesspunkt inserted;
        inserted.Bauleistung_ID = 0;
        inserted.LfdNr = 14.5f;
        ASSERT_TRUE(db.GetMesspunkt(inserted));
        EXPECT_EQ(inserted.LZA, QString()) << "an inserted point is not checked";
        EXPECT_EQ(inserted.Bemerkungen, QString());
    }
}

TEST_F(ArchivImportTest, DamagedFilesAreRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char* file;
        QString message;
    };
    // "Damaged" covers structure and text that is no number; "outside" covers numbers beyond a
    // field's range. Both end by saying nothing was imported.
    const auto damaged = [](int line, const char* what) {
        return QStringLiteral("Die Importdatei ist beschädigt (Zeile %1):\n%2\n\nEs wurde nichts importiert.")
            .arg(line)
            .arg(QString::fromUtf8(what));
    };
    const auto outside = [](int line, const char* what) {
        return QStringLiteral("Eine Zahl der Importdatei liegt außerhalb ihres Bereichs (Zeile %1):\n"
                              "%2\n\nEs wurde nichts importiert.")
            .arg(line)
            .arg(QString::fromUtf8(what));
    };
    // Each broken file must be refused with exactly one message and no icon, the database
    // unchanged and unmarked.
    const Case cases[] = {
        {"AbgeschnitteneDatei.edx", damaged(25, "Abschnitt MESSUNGEN ohne Ende")},
        {"UnbekannteBauleistung.edx", damaged(10, "Bauleistung 7 fehlt in der Datei")},
        {"UnbekanntesAufmassblatt.edx", damaged(28, "Aufmaßblatt 9 fehlt in der Datei")},
        {"DoppelteBauleistung.edx", damaged(7, "Bauleistung 0 doppelt")},
        {"DoppeltesAufmassblatt.edx", damaged(23, "Aufmaßblatt 0 doppelt")},
        // Running numbers repeated within their work item or sheet, which the
        // tables' keys would refuse half-way through the storing.
        {"DoppeltesObjekt.edx", damaged(11, "Objekt 1 von Bauleistung 0 doppelt")},
        {"DoppelterMesspunkt.edx", damaged(18, "Messpunkt 2.0 von Bauleistung 0 doppelt")},
        {"DoppelteMessung.edx", damaged(28, "Messung 1.0 von Aufmaßblatt 0 doppelt")},
        // Named by the digits its number has, not a tenth another point may have.
        {"DoppelterEingefuegterMesspunkt.edx", damaged(19, "Messpunkt 12.875 von Bauleistung 0 doppelt")},
        // Record lines with a field count or a value their columns cannot hold.
        {"BauleistungZeile187Felder.edx", damaged(6, "Abschnitt BAULEISTUNGEN: 187 Felder statt höchstens 186")},
        // A layer value deleted from a line of a file this version wrote:
        // the fields behind it are not read one place early.
        {"MessungZeile15Felder.edx", damaged(26, "Abschnitt MESSUNGEN: 15 Felder statt 16")},
        {"BauleistungIdZuGross.edx",
         damaged(6, "Feld 1 (Bauleistung_ID): \"99999999999\" ist keine ganze Zahl von -2147483648 bis 2147483647")},
        {"ObjektStationKeineZahl.edx", damaged(10, "Feld 4 (Station_Anfang): \"abc\" ist keine Zahl")},
        {"MesspunktStation99999997952km.edx",
         outside(17, "Feld 3 (Station): \"99999997952.000\" ist keine Station zwischen -10.000 und 10.000 km")},
        {"AufmassblattNummer70000.edx", outside(22, "Feld 3 (LfdNr): \"70000\" ist keine ganze Zahl von 0 bis 32767")},
        {"MessungSchichtNaN.edx", damaged(26, "Feld 3 (Schicht1): \"nan\" ist keine Zahl")},
        {"MessungSchicht1e30.edx",
         outside(27, "Feld 4 (Schicht2): \"1e30\" ist weder -1 (nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm")},
        {"MessungSchicht1e308.edx",
         outside(28, "Feld 7 (Schicht4): \"1e308\" ist weder -1 (nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm")},
        {"ProjektZeile19Felder.edx", kKeineExportdatei},
        {"ProjektZeile21Felder.edx", kKeineExportdatei},
        {"Binaerdaten.edx", kKeineExportdatei},
        {"gibt-es-nicht.edx", kKeineExportdatei},
    };
    // One dump for all cases; a case that stored anything would fail every later one as well.
    const QString before = Dump();
    for (const Case& c : cases) {
        m_messages.Clear();
        EXPECT_FALSE(ImportFile(TestDataPath(QStringLiteral("exchange/broken/") + QLatin1String(c.file))));
        ASSERT_EQ(m_messages.Shown().size(), 1u) << c.file;
        EXPECT_EQ(m_messages.Shown()[0].text, c.message) << c.file;
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::None);
        EXPECT_EQ(Dump(), before) << c.file;
        EXPECT_FALSE(m_db.m_bModified);
    }
}

TEST_F(ArchivImportTest, ValuesOutsideTheRangesOfTheirFieldsAreRefusedByName)
{
    const struct
    {
        int field;
        const char* text;
        const char* fault;
        // Most cases edit the first work item; others name their line, and keineZahl picks the
        // damaged-file heading over the out-of-range one.
        int line = kBauleistung0;
        bool keineZahl = false; // a field that holds no number: the file is damaged
    } cases[] = {
        {38, "1e30", "Feld 39 (Rautiefe): \"1e30\" muss mindestens 0 und kleiner als 100 mm sein"},
        {38, "-5.0", "Feld 39 (Rautiefe): \"-5.0\" muss mindestens 0 und kleiner als 100 mm sein"},
        {44, "-7500.5", "Feld 45 (BaulosM2): \"-7500.5\" muss mindestens 0 und kleiner als 10.000.000 m² sein"},
        {44, "1e12", "Feld 45 (BaulosM2): \"1e12\" muss mindestens 0 und kleiner als 10.000.000 m² sein"},
        {83, "150.000", "Feld 84 (AD_ATS): \"150.000\" muss zwischen 0 und 100 % sein"},
        {82, "-5.000", "Feld 83 (ED_ATS): \"-5.000\" muss mindestens 0 und kleiner als 1.000 cm sein"},
        {101, "-5.000", "Feld 102 (ED_DE): \"-5.000\" muss zwischen 0 und 100 % sein"},
        {140, "10000000.00",
         "Feld 141 (Flaeche_TS): \"10000000.00\" muss mindestens 0 und kleiner als 10.000.000 m² sein"},
        {137, "-0.50", "Feld 138 (AEP_BS): \"-0.50\" muss mindestens 0 und kleiner als 10^35 sein"},
        {136, "3e38", "Feld 137 (AEP_TS): \"3e38\" muss mindestens 0 und kleiner als 10^35 sein"},
        {24, "1000.0", "Feld 25 (Soll_Deckschicht): \"1000.0\" muss kleiner als 1.000 cm sein"},
        {6, "-12.130", "Feld 7 (Flaeche_DS): \"-12.130\" muss mindestens 0 und kleiner als 10.000.000 m² sein",
         kBauleistung0 + 11},
        {136, "1.048.576,25", "Feld 137 (AEP_TS): \"1.048.576,25\" ist keine Zahl", kBauleistung0, true},
        {2, "4.1abc", "Feld 3 (Schicht1): \"4.1abc\" ist keine Zahl", kAufmassblatt0 + 4, true},
    };
    const QString before = Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_messages.Clear();
        QStringList lines = GoldenLines();
        lines[c.line] = ChangedLine(c.line, {{c.field, QString::fromLatin1(c.text)}});
        EXPECT_FALSE(ImportLines(lines));
        const QString kopf = c.keineZahl ? QStringLiteral("Die Importdatei ist beschädigt")
                                         : QStringLiteral("Eine Zahl der Importdatei liegt außerhalb ihres "
                                                          "Bereichs");
        // The reported line is the list index plus one.
        EXPECT_EQ(m_messages.Texts(), QStringList({QStringLiteral("%1 (Zeile %2):\n%3\n\nEs wurde nichts importiert.")
                                                       .arg(kopf)
                                                       .arg(c.line + 1)
                                                       .arg(QString::fromUtf8(c.fault))}));
        EXPECT_EQ(Dump(), before);
    }
}

TEST_F(ArchivImportTest, ProjectWithoutANameIsToldAndRenamed)
{
    const QString path = TestDataPath(QStringLiteral("exchange/broken/ProjektOhneNamen.edx"));
    const QString kKeinName = QStringLiteral("Sie müssen der Baumaßnahme einen Namen geben!");
    const QString before = Dump();
    // No new names are scripted, so the rename step is cancelled after the warning and nothing is
    // stored.
    EXPECT_FALSE(ImportFile(path)) << "the rename step cancelled";
    EXPECT_EQ(m_messages.Texts(), QStringList({kKeinName}));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_ui.namenGefragt, 1);
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);

    m_messages.Clear();
    // An empty name and a name of blanks only are each refused with the same warning before "Neu"
    // is taken, giving three warnings: one for the file's nameless project and one per refused
    // answer.
    m_ui.neueNamen = {QString(), QStringLiteral("  "), QStringLiteral("Neu")};
    ASSERT_TRUE(ImportFile(path));
    EXPECT_EQ(m_messages.Texts(), QStringList({kKeinName, kKeinName, kKeinName}))
        << "an empty new name or one of blanks only is asked again";
    EXPECT_EQ(Text(QStringLiteral("SELECT group_concat(Name, '|') FROM Baumassnahme")), QStringLiteral("Neu"));
    // The entries add up over both imports: one question in the first and three in the second,
    // none under the wait cursor.
    EXPECT_EQ(m_ui.busyBeiFrage, std::vector<bool>({false, false, false, false}));
}

TEST_F(ArchivImportTest, ProjectNamedWithBlanksOnlyIsToldAndRenamed)
{
    QStringList lines = GoldenLines();
    // The project line follows its section marker, and its field 0 is the project's name.
    const int projekt = lines.indexOf(QStringLiteral("[**BEGIN BAUMASSNAHME**]")) + 1;
    lines[projekt] = ChangedLine(projekt, {{0, QStringLiteral("   ")}});
    m_ui.neueNamen = {QStringLiteral("Neu")};
    ASSERT_TRUE(ImportLines(lines));
    EXPECT_EQ(m_messages.Texts(), QStringList({QStringLiteral("Sie müssen der Baumaßnahme einen Namen geben!")}));
    EXPECT_EQ(m_ui.namenGefragt, 1);
    EXPECT_EQ(Text(QStringLiteral("SELECT group_concat(Name, '|') FROM Baumassnahme")), QStringLiteral("Neu"));
}

TEST_F(ArchivImportTest, LinesOfEarlierVersionsImportWithTheMissingFieldsEmpty)
{
    constexpr int kMessung0 = 25;
    struct Case
    {
        int bauleistungFelder;
        int messungFelder;
        // Whether base course 1 moves depends on the line's field count under the earlier layout:
        // at 168, 167 or 150 fields it moves, but at 186 it stays.
        int tragschicht2;     // the base course 1 of the line moves to base course 2
        float aepTs2;
        bool epBerechnen;     // field 167
        int32_t waehrung;     // field 150
        bool mittelTs2;       // copied from field 151
        int anzahlTs;         // field 162
        // At 8, 16 or 5 fields Schicht1 to 3 are read as written (Schicht2 -1 is "not measured");
        // at 3 fields only Schicht1 remains and the rest read 0.
        const char* messung;  // the first measurement: Schicht1..5 and remark
    };
    const Case cases[] = {
        {168, 8, 3, 12.5f, true, 1, true, 3, "4.100|-1.000|14.200|0.000|0.000|"},
        {167, 16, 3, 12.5f, false, 1, true, 3, "4.100|-1.000|14.200|0.000|0.000|"},
        {150, 5, 3, 12.5f, false, CWaehrung::kNone, false, 0, "4.100|-1.000|14.200|0.000|0.000|"},
        {186, 3, 0, 0.0f, true, 1, true, 3, "4.100|0.000|0.000|0.000|0.000|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bauleistungFelder << " and " << c.messungFelder << " fields");
        // The project of the case before goes with everything below it.
        if (Count(QStringLiteral("Baumassnahme")) > 0) {
            // Deleting project 0 before each case lets the next import take id 0 again without a
            // name conflict. The assertion after it checks that the deletion took measurements and
            // deduction records along.
            ASSERT_TRUE(m_db.DeleteBaumassnahme(0));
        }
        ASSERT_EQ(Count(QStringLiteral("Messung")) + Count(QStringLiteral("Abzugsberechnung")), 0);
        QStringList lines = GoldenLines();
        // Any first line other than this version's marks an earlier layout, which allows shorter
        // lines.
        lines[0] = QStringLiteral("[Version: Korvanex 2.5.0]"); // an earlier version wrote the file
        lines[kBauleistung0] = ChangedLine(kBauleistung0, {}, c.bauleistungFelder);
        lines[kMessung0] = ChangedLine(kMessung0, {}, c.messungFelder);
        ASSERT_TRUE(ImportLines(lines));
        EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
        CBauleistung bl;
        bl.Bauleistung_ID = 0;
        ASSERT_TRUE(m_db.GetBauleistung(bl));
        EXPECT_EQ(bl.Tragschicht2_ID, c.tragschicht2);
        EXPECT_EQ(bl.Tragschicht_ID, c.tragschicht2 != 0 ? 0 : 3);
        EXPECT_FLOAT_EQ(bl.Soll_Tragschicht2, c.tragschicht2 != 0 ? 10.0f : 0.0f);
        EXPECT_FLOAT_EQ(bl.Soll_Tragschicht, c.tragschicht2 != 0 ? 0.0f : 10.0f);
        // The foundation (field 172) and the evaluation setting (a field past 180) exist only if
        // the line reaches them.
        EXPECT_EQ(bl.Fundschicht_ID, c.bauleistungFelder > 172 ? 2 : 0);
        EXPECT_EQ(bl.SpAuswertung, c.bauleistungFelder > 180 ? 2 : 0);
        CAbzugsberechnung abzug;
        abzug.Bauleistung_ID = 0;
        ASSERT_TRUE(m_db.GetAbzugsberechnung(abzug));
        EXPECT_FLOAT_EQ(abzug.AEP_TS2, c.aepTs2);
        EXPECT_FLOAT_EQ(abzug.AEP_TS, c.tragschicht2 != 0 ? 0.0f : 12.5f);
        EXPECT_EQ(abzug.EP_berechnen, c.epBerechnen);
        EXPECT_EQ(abzug.Waehrungs_ID, c.waehrung);
        EXPECT_EQ(abzug.m_bMittel[5], c.mittelTs2);
        EXPECT_EQ(abzug.m_nAnzahl[0], c.anzahlTs);
        EXPECT_EQ(Text(QStringLiteral("SELECT printf('%.3f|%.3f|%.3f|%.3f|%.3f|', Schicht1, Schicht2, Schicht3, "
                                      "Schicht4, Schicht5) || Bemerkungen FROM Messung WHERE LfdNr = 1")),
                  QString::fromLatin1(c.messung));
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Messung")), 4);
    }
}

TEST_F(ArchivImportTest, FileTheDialogRefusedIsNotRead)
{
    // The second member marks the file as refused by the dialog, so the file is never read even
    // though it exists.
    m_ui.datei = {TestDataPath(QStringLiteral("exchange/Fixture.edx")), false};
    CArchivImport import(m_db, m_ui);
    EXPECT_FALSE(import.Import());
    EXPECT_EQ(m_messages.Texts(), QStringList({kKeineExportdatei}));
    m_messages.Clear();
    // An empty selection acts as Cancel: the import fails without any message.
    m_ui.datei = {};
    EXPECT_FALSE(CArchivImport(m_db, m_ui).Import());
    EXPECT_TRUE(m_messages.Shown().empty()) << "Cancel in the dialog says nothing";
    EXPECT_EQ(Count(QStringLiteral("Baumassnahme")), 0);
}

TEST_F(ArchivImportTest, FailedWriteHalfWayRollsEverythingBack)
{
    // The trigger aborts only measurements with LfdNr above 12, so earlier records are written
    // before the failure, and the rollback has to remove them.
    Sql(QStringLiteral("CREATE TRIGGER fail_messung BEFORE INSERT ON Messung "
                       "WHEN NEW.LfdNr > 12 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    m_db.m_bModified = false;
    const QString before = Dump();
    EXPECT_FALSE(ImportFile(TestDataPath(QStringLiteral("exchange/Fixture.edx"))));
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    // The database error is passed on as the message; the wait cursor must be off afterwards.
    EXPECT_TRUE(m_messages.Shown()[0].text.startsWith(QStringLiteral("DAO error ")));
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_FALSE(m_ui.busy);
}

TEST_F(ArchivImportTest, RandomMutationsNeverCrash)
{
    const QByteArray good = ReadBytes(TestDataPath(QStringLiteral("exchange/Fixture.edx")));
    // A fixed seed makes the 150 mutated files the same on every run, so a crash can be
    // reproduced.
    std::mt19937 random(20240611);
    const QByteArray inserts[] = {";", "\r\n", "{#SK#}", "-", "9999999999", "\xff", ",", "[**END MESSUNGEN**]"};
    const QString path = m_dir.File(QStringLiteral("mutated.edx"));
    int imported = 0;
    for (int round = 0; round < 150; ++round) {
        QByteArray bytes = good;
        // One to six edits per file: overwrite a byte, remove up to 39 bytes, insert a separator,
        // line break, escape, sign, long number, non-ASCII byte, comma or end marker, or truncate.
        // The loop stops once the file is empty, so the modulo never divides by zero.
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()));
            switch (random() % 4) {
            case 0: bytes[at] = static_cast<char>(random() % 256); break;
            case 1: bytes.remove(at, static_cast<qsizetype>(random() % 40)); break;
            case 2: bytes.insert(at, inserts[random() % std::size(inserts)]); break;
            default: bytes.truncate(at); break;
            }
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // No conflict answers are carried over between rounds, though a project imported in one
        // round stays in the database for the next.
        m_ui.konflikte.clear();
        if (ImportFile(path))
            ++imported;
    }
    // Apart from not crashing, at least one mutated file must still import, so the rounds do not
    // all stop at the first check.
    EXPECT_GT(imported, 0) << "some mutations leave an importable file";
}

} // namespace
