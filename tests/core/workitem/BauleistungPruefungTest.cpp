/*
 * Tests the check of a work item's dialog entries and the store that follows it.
 * BauleistungPruefung::Pruefen takes the entries, the record, whether the item is new and its own
 * name; it returns false with a text in Meldung and a field in Feld, and on success it writes the
 * parsed values into the record and, for a reversed range, back into the entries.
 * SpeichereBauleistung then writes the record and its pending objects, and the tests read it back
 * with ReadWorkItem. DumpWork snapshots taken before and after show that a check, or a store that
 * fails, changes no table. EntriesOf rebuilds the dialog fields from a stored record, so each case
 * changes only what it tests.
 */
#include "DialogFixture.h"

#include "core/workitem/BauleistungPruefung.h"
#include "core/workitem/BauleistungSpeichern.h"
#include "core/model/CBLObjekt.h"

namespace {

// Adds two builders on top of the database fixture: dialog entries from a stored record, and
// objects for the object-chain checks.
class BauleistungPruefungTest : public DialogFixture
{
protected:
    // The entries of the stored work item as its dialog shows them.
    static BauleistungEingaben EntriesOf(const CBauleistung& b)
    {
        BauleistungEingaben e;
        e.name = b.Name;
        e.lzaId = b.LZA_ID;
        e.anfang = b.FormatStation(b.Station_Anfang);
        e.ende = b.FormatStation(b.Station_Ende);
        e.abstand = QString::number(b.Station_Abstand);
        // Layers in the order Deckschicht, Binderschicht, Tragschicht, Tragschicht2, Fundschicht;
        // soll must keep the same order, because the cases index both arrays with the kSchicht
        // constants.
        e.mischung = {b.Deckschicht_ID, b.Binderschicht_ID, b.Tragschicht_ID, b.Tragschicht2_ID,
                      b.Fundschicht_ID};
        e.soll = {b.GetSollTextDS(), b.GetSollTextBS(), b.GetSollTextTS1(), b.GetSollTextTS2(),
                  b.GetSollTextFS()};
        // The texture depth is not read from the record; every case starts from 0.8.
        e.rautiefe = QStringLiteral("0.8");
        e.absteigend = b.IsFlag16();
        return e;
    }

    // An object from von to bis; the checks compare its ends with the work item's start and end
    // and with its neighbours, and a gap or overlap message names it.
    static CBLObjekt Objekt(float von, float bis, const char* name)
    {
        CBLObjekt o;
        o.Station_Anfang = von;
        o.Station_Ende = bis;
        o.Name = QString::fromUtf8(name);
        o.Messwerte_erfassen = true;
        return o;
    }
};

// One refused or accepted set of entries: what differs from the stored work
// item, and the message and field expected (an empty message: accepted).
struct CheckCase
{
    // Label for SCOPED_TRACE.
    const char* what;
    // When set, the loop gives the record id -1 before the check, so it is treated as a new work
    // item.
    bool neu;
    // Edits entries, record or database before the check; it runs after the object list has been
    // cleared.
    std::function<void(BauleistungEingaben&, CBauleistung&, CDb&)> change;
    QString message;
    BauleistungFeld field;
};

// Expected when a new work item takes the name of another item of the same project.
const QString kNameTaken = QString::fromUtf8(
    "Der Name der Bauleistung ist bereits\nfür eine andere Bauleistung innerhalb\n"
    "dieser Baumaßnahme vergeben!\n\nWählen Sie bitte einen anderen Namen aus.");
// Shared by the three cases where a regulation is missing or names an id that has no row.
const QString kVorschriften = QString::fromUtf8(
    "Alle Vorschriften unter \"weitere Einstellungen...\"\nmüssen ausgewählt worden sein!\n");

// Appends to the database's pending object list, which the test loop empties before each case.
void AddObjects(CDb& db, std::initializer_list<CBLObjekt> objekte)
{
    for (const CBLObjekt& o : objekte)
        db.AppendObjekt(o);
}

TEST_F(BauleistungPruefungTest, ChecksInTheirOrderWithTextAndFieldAndWriteNothing)
{
    // One point at 1,200 km sets both limits named in the point cases: a start beyond it or an end
    // before it is refused with 1,200.
    AddPoint(kBauleistung, 1, 1.2f);
    // Cleared so the final check proves no case set the flag.
    m_db.m_bModified = false;
    const auto obj = [](float a, float b, const char* n) { return Objekt(a, b, n); };
    // The first cases show the name rules: a new item named "BL 1" collides with the stored one,
    // another letter case or another project is accepted, an item keeps its own name, and an empty
    // name raises nothing. Later cases show that letters are refused by field name, stations must
    // stay below 10,000 km after rounding to whole metres, spacing and profile numbers must be
    // whole, and a target that rounds to 0.0 counts as missing.
    const std::vector<CheckCase> cases = {
        {"name of another work item of the project", true, [](auto&, auto&, auto&) {}, kNameTaken,
         BauleistungFeld::Name},
        {"same letters in another case", true, [](auto& e, auto&, auto&) { e.name = "bl 1"; }, {},
         BauleistungFeld::Keins},
        {"same name in another project", true,
         [](auto&, auto& b, auto&) { b.Baumassnahme_ID = kAnderesProjekt; }, {}, BauleistungFeld::Keins},
        {"own name kept", false, [](auto&, auto&, auto&) {}, {}, BauleistungFeld::Keins},
        {"empty name", true, [](auto& e, auto&, auto&) { e.name.clear(); }, {}, BauleistungFeld::Keins},
        {"no scheme", false, [](auto& e, auto&, auto&) { e.lzaId = -1; },
         QString::fromUtf8("Sie müssen ein \"Schema Lage zur Achse\" auswählen!"), BauleistungFeld::Schema},
        {"no end station", false, [](auto& e, auto&, auto&) { e.ende.clear(); },
         QString::fromUtf8("Sie müssen den Anfang und das Ende der Station eintragen!"),
         BauleistungFeld::Anfang},
        {"no ZTVT", false, [](auto&, auto& b, auto&) { b.ZTVT_ID = -1; }, kVorschriften,
         BauleistungFeld::Keins},
        {"TPD naming no row", false, [](auto&, auto& b, auto&) { b.TPD_ID = 7; }, kVorschriften,
         BauleistungFeld::Keins},
        {"ZTV Asphalt naming no row", false, [](auto&, auto& b, auto&) { b.ZTV_Asphalt_ID = 9; },
         kVorschriften, BauleistungFeld::Keins},
        {"point before the start", false, [](auto& e, auto&, auto&) { e.anfang = "1,300"; },
         QString::fromUtf8("Zu dieser Bauleistung gibt es bereits Messpunkte, deren\nStationierung vor "
                           "der hier angegebenen Anfangsstation liegen!\n\nDer größte zulässige Wert "
                           "für den Stationsanfang liegt bei:\n                     1,200"),
         BauleistungFeld::Keins},
        {"point behind the end", false, [](auto& e, auto&, auto&) { e.anfang = "1"; e.ende = "1,1"; },
         QString::fromUtf8("Zu dieser Bauleistung gibt es bereits Messpunkte, deren\nStationierung "
                           "hinter dem hier angegebenen Stationsende liegen!\n\nDer kleinste zulässige "
                           "Wert für das Stationsende liegt bei:\n                     1,200"),
         BauleistungFeld::Keins},
        {"a new work item has no points", true,
         [](auto& e, auto&, auto&) { e.name = "Neu"; e.anfang = "1,300"; }, {}, BauleistungFeld::Keins},
        {"objects joined", true,
         [&](auto& e, auto&, auto& db) {
             // Objects 0–1 and 1–2 share the point 1 and together cover 0 to 2 exactly, so the
             // chain is accepted.
             e.name = "Neu"; e.anfang = "0"; e.ende = "2";
             AddObjects(db, {obj(0, 1, "A"), obj(1, 2, "B")});
         },
         {}, BauleistungFeld::Keins},
        {"first object starts later", true,
         [&](auto& e, auto&, auto& db) {
             e.name = "Neu"; e.anfang = "0"; e.ende = "2";
             // The first object starts at 0.5, not at the typed start 0.
             AddObjects(db, {obj(0.5f, 1, "A"), obj(1, 2, "B")});
         },
         QString::fromUtf8("Stations-Anfang muss mit dem Anfang des 1. Objekts übereinstimmen!\n"),
         BauleistungFeld::Keins},
        {"last object ends early", true,
         [&](auto& e, auto&, auto& db) {
             e.name = "Neu"; e.anfang = "0"; e.ende = "2";
             // The last object ends at 1.5, short of the typed end 2.
             AddObjects(db, {obj(0, 1, "A"), obj(1, 1.5f, "B")});
         },
         QString::fromUtf8("Stations-Ende muss mit dem Ende des letzten Objekts übereinstimmen!\n"),
         BauleistungFeld::Keins},
        {"gap between objects", true,
         [&](auto& e, auto&, auto& db) {
             e.name = "Neu"; e.anfang = "0"; e.ende = "2";
             // 1 to 1.1 is left uncovered; the message names the two objects on either side.
             AddObjects(db, {obj(0, 1, "A"), obj(1.1f, 2, "B")});
         },
         QString::fromUtf8("Zwischen Objekt \"A\" und Objekt \"B\"\nist eine Lücke!\n"
                           "Berichtigen Sie die entsprechenden Stations-Werte!"),
         BauleistungFeld::Keins},
        {"profile numbers counting on", true,
         [&](auto& e, auto& b, auto& db) {
             // With profile numbers, 10 followed by 11 counts as joined; there is no gap between
             // whole numbers.
             e.name = "Neu"; e.anfang = "1"; e.ende = "20"; b.ProfilNr = true;
             AddObjects(db, {obj(1, 10, "A"), obj(11, 20, "B")});
         },
         {}, BauleistungFeld::Keins},
        {"profile numbers overlapping", true,
         [&](auto& e, auto& b, auto& db) {
             e.name = "Neu"; e.anfang = "1"; e.ende = "20"; b.ProfilNr = true;
             // With profile numbers, both objects holding 10 is an overlap, while in kilometres a
             // shared end is how objects join.
             AddObjects(db, {obj(1, 10, "A"), obj(10, 20, "B")});
         },
         QString::fromUtf8("Das Objekt \"A\" und das Objekt \"B\"\nüberschneiden sich!\n"
                           "Berichtigen Sie die entsprechenden Stations-Werte!"),
         BauleistungFeld::Keins},
        {"binder alone on a base that is no asphalt", false,
         [](auto& e, auto&, auto&) { e.mischung = {0, 3, 0, 0, 0}; },
         QString::fromUtf8("Die Kombination der Schichten ist nicht zulässig!"), BauleistungFeld::Keins},
        {"HGT without target", false,
         [](auto& e, auto&, auto&) { e.mischung[kSchichtFS] = 2; e.soll[kSchichtFS].clear(); },
         QString::fromUtf8("Zu jeder ausgewählten Schicht muss\ndie Solldicke eigetragen werden!"),
         BauleistungFeld::SollFS},
        {"binder target missing", false, [](auto& e, auto&, auto&) { e.soll[kSchichtBS].clear(); },
         QString::fromUtf8("Zu jeder ausgewählten Schicht muss\ndie Solldicke eigetragen werden!"),
         BauleistungFeld::SollBS},
        {"binder target of a TDS work item is not needed", false,
         [](auto& e, auto&, auto&) { e.mischung[kSchichtTS1] = 2; e.soll[kSchichtBS].clear(); }, {},
         BauleistungFeld::Keins},
        // Letters are refused by the field's name, never read as 0.
        {"letters as start", false, [](auto& e, auto&, auto&) { e.anfang = "abc"; },
         QString::fromUtf8("Das Eingabefeld \"Anfang\" enthält keine gültige Station!\n"),
         BauleistungFeld::Anfang},
        {"letters as end", false, [](auto& e, auto&, auto&) { e.ende = "2x"; },
         QString::fromUtf8("Das Eingabefeld \"Ende\" enthält keine gültige Station!\n"),
         BauleistungFeld::Ende},
        {"end beyond 10,000 km", false, [](auto& e, auto&, auto&) { e.ende = "10000"; },
         QString::fromUtf8("Der Wert im Eingabefeld \"Ende\" muss kleiner als 10.000 km sein!\n"),
         BauleistungFeld::Ende},
        // Whole metres: shown as 10000 + 000.
        {"end kept as 10,000 km", false, [](auto& e, auto&, auto&) { e.ende = "9999,9996"; },
         QString::fromUtf8("Der Wert im Eingabefeld \"Ende\" muss kleiner als 10.000 km sein!\n"),
         BauleistungFeld::Ende},
        {"letters as spacing", false, [](auto& e, auto&, auto&) { e.abstand = "zehn"; },
         QString::fromUtf8("Das Eingabefeld \"Stationsabstand\" enthält keine gültige Zahl!\n"),
         BauleistungFeld::Abstand},
        {"spacing beyond its column", false, [](auto& e, auto&, auto&) { e.abstand = "40000"; },
         QString::fromUtf8("Der Wert im Eingabefeld \"Stationsabstand\" muss mindestens 0 und "
                           "kleiner als 32.768 m sein!\n"),
         BauleistungFeld::Abstand},
        // The spacing is whole metres: never cut to 12, 1 or none.
        {"spacing of 12,7 m", false, [](auto& e, auto&, auto&) { e.abstand = "12,7"; },
         QString::fromUtf8("Das Eingabefeld \"Stationsabstand\" enthält keine ganze Zahl!\n"),
         BauleistungFeld::Abstand},
        {"spacing of 1.234 m", false, [](auto& e, auto&, auto&) { e.abstand = "1.234"; },
         QString::fromUtf8("Das Eingabefeld \"Stationsabstand\" enthält keine ganze Zahl!\n"),
         BauleistungFeld::Abstand},
        {"negative spacing", false, [](auto& e, auto&, auto&) { e.abstand = "-5"; },
         QString::fromUtf8("Der Wert im Eingabefeld \"Stationsabstand\" muss mindestens 0 und "
                           "kleiner als 32.768 m sein!\n"),
         BauleistungFeld::Abstand},
        {"profile number 12,7", false,
         [](auto& e, auto& b, auto&) { b.ProfilNr = true; e.anfang = "1"; e.ende = "12,7"; },
         QString::fromUtf8("Das Eingabefeld \"Ende\" enthält keine ganze Zahl!\n"),
         BauleistungFeld::Ende},
        // A target kept as 0.0 is no target, as 0 is none.
        {"target of 0,04 cm", false, [](auto& e, auto&, auto&) { e.soll[kSchichtDS] = "0,04"; },
         QString::fromUtf8("Zu jeder ausgewählten Schicht muss\ndie Solldicke eigetragen werden!"),
         BauleistungFeld::SollDS},
        {"letters as target", false, [](auto& e, auto&, auto&) { e.soll[kSchichtBS] = "vier"; },
         QString::fromUtf8("Das Eingabefeld \"Solldicke Binderschicht\" enthält keine gültige "
                           "Zahl!\n"),
         BauleistungFeld::SollBS},
        {"target of 1,000 cm", false, [](auto& e, auto&, auto&) { e.soll[kSchichtDS] = "1000"; },
         QString::fromUtf8("Der Wert im Eingabefeld \"Solldicke Deckschicht\" muss kleiner als "
                           "1.000 cm sein!\n"),
         BauleistungFeld::SollDS},
        {"letters as texture depth", false, [](auto& e, auto&, auto&) { e.rautiefe = "0,8 mm"; },
         QString::fromUtf8("Das Eingabefeld \"Rautiefe\" enthält keine gültige Zahl!\n"),
         BauleistungFeld::Rautiefe},
    };
    // One snapshot for all cases: if any check wrote anything, the comparison after the loop
    // fails.
    const QStringList before = DumpWork();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record per case, so one case's changes never reach the next.
        CBauleistung rec = ReadWorkItem(kBauleistung);
        if (c.neu)
            rec.Bauleistung_ID = -1;
        BauleistungEingaben entries = EntriesOf(rec);
        // Objects from earlier cases would otherwise enter the chain checks of later ones.
        m_db.ClearObjekte();
        c.change(entries, rec, m_db);
        // A new checker per case, so no message or field from an earlier case can remain.
        BauleistungPruefung check(m_db);
        const bool ok = check.Pruefen(entries, rec, c.neu, QStringLiteral("BL 1"));
        // Acceptance and an empty message must agree; accepted cases expect Feld Keins.
        EXPECT_EQ(ok, c.message.isEmpty());
        EXPECT_EQ(check.Meldung(), c.message);
        EXPECT_EQ(check.Feld(), c.field);
    }
    EXPECT_EQ(DumpWork(), before);
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// The start or end a refusal names, typed into its field, is accepted: with
// profile numbers the whole number that still holds the points (the fields
// show and read no other), in kilometres the point's station as before.
TEST_F(BauleistungPruefungTest, TheNamedLimitTypedIntoItsFieldIsAccepted)
{
    struct Case
    {
        const char* was;
        bool profilNr;
        std::vector<float> punkte;
        const char* anfang;
        const char* ende;
        bool amAnfang; // the start is refused, else the end
        const char* genannt;
    };
    // Profile numbers name whole numbers around the points: 2.5 limits the start to 2, -0.5 to -1,
    // and the end must reach 1 for points up to 0.3, 4 for a whole 4.0 and 9999 for 9998.25. In
    // kilometres the point's station is named with three decimals, so 1.2 gives 1,200.
    const Case cases[] = {
        {"profile numbers, points within profile 0", true, {0.1f, 0.15f, 0.3f}, "0", "0", false, "1"},
        {"profile numbers, a point between 2 and 3", true, {2.5f, 4.0f}, "3", "4", true, "2"},
        {"profile numbers, a point below zero", true, {-0.5f, 0.3f}, "0", "1", true, "-1"},
        {"profile numbers, a whole point", true, {1.0f, 4.0f}, "1", "3", false, "4"},
        {"profile numbers, beyond a large number", true, {1.0f, 9998.25f}, "1", "9998", false, "9999"},
        {"kilometres", false, {1.2f, 2.5f}, "1,300", "3,000", true, "1,200"},
        {"kilometres, the end", false, {1.2f, 2.5f}, "1,000", "2,4", false, "2,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        // Removes every point, so each case sees only its own.
        Sql(QStringLiteral("DELETE FROM Messpunkt"));
        for (size_t i = 0; i < c.punkte.size(); ++i)
            AddPoint(kBauleistung, static_cast<float>(i + 1), c.punkte[i]);
        CBauleistung rec = ReadWorkItem(kBauleistung);
        rec.ProfilNr = c.profilNr;
        BauleistungEingaben entries = EntriesOf(rec);
        entries.anfang = QString::fromUtf8(c.anfang);
        entries.ende = QString::fromUtf8(c.ende);
        BauleistungPruefung check(m_db);
        // The own name passes the name check, so the refusal comes from the points.
        ASSERT_FALSE(check.Pruefen(entries, rec, false, rec.Name));
        const QString grenze = c.amAnfang ? QString::fromUtf8("Der größte zulässige Wert für den Stationsanfang")
                                          : QString::fromUtf8("Der kleinste zulässige Wert für das Stationsende");
        EXPECT_TRUE(check.Meldung().contains(grenze)) << check.Meldung().toStdString();
        // The named limit follows "bei:", a line break and 21 spaces.
        EXPECT_TRUE(check.Meldung().endsWith(QStringLiteral("bei:\n%1%2").arg(QString(21, u' '), c.genannt)))
            << check.Meldung().toStdString();
        (c.amAnfang ? entries.anfang : entries.ende) = QString::fromUtf8(c.genannt);
        EXPECT_TRUE(check.Pruefen(entries, rec, false, rec.Name)) << check.Meldung().toStdString();
    }
}

TEST_F(BauleistungPruefungTest, ReversedRangeIsStoredSwapped)
{
    CBauleistung rec = ReadWorkItem(kBauleistung);
    BauleistungEingaben entries = EntriesOf(rec);
    entries.anfang = QStringLiteral("5,000");
    entries.ende = QStringLiteral("2,000");
    BauleistungPruefung check(m_db);
    // On acceptance the check swaps 5,000 and 2,000 in the entries as well, and the store writes
    // the range ascending.
    ASSERT_TRUE(check.Pruefen(entries, rec, false, rec.Name));
    EXPECT_EQ(entries.anfang, QStringLiteral("2,000"));
    EXPECT_EQ(entries.ende, QStringLiteral("5,000"));
    ASSERT_TRUE(SpeichereBauleistung(m_db, rec));
    const CBauleistung stored = ReadWorkItem(kBauleistung);
    EXPECT_EQ(stored.Station_Anfang, 2.0f);
    EXPECT_EQ(stored.Station_Ende, 5.0f);
}

// A typed figure is stored as its field keeps it and shown so when read back.
TEST_F(BauleistungPruefungTest, TypedFiguresAreStoredAsTheirFieldsKeepThem)
{
    const struct
    {
        const char* was;
        std::function<void(BauleistungEingaben&)> typed;
        std::function<bool(const CBauleistung&)> stored;
        std::function<QString(const CBauleistung&)> shown;
        const char* text;
    } cases[] = {
        {"spacing 1e3", [](auto& e) { e.abstand = "1e3"; },
         [](const CBauleistung& b) { return b.Station_Abstand == 1000; },
         [](const CBauleistung& b) { return QString::number(b.Station_Abstand); }, "1000"},
        {"target 4,45", [](auto& e) { e.soll[kSchichtDS] = "4,45"; },
         [](const CBauleistung& b) { return b.Soll_Deckschicht == 4.5f; },
         [](const CBauleistung& b) { return b.GetSollTextDS(); }, "4.5"},
        {"texture depth 1,25", [](auto& e) { e.rautiefe = "1,25"; },
         [](const CBauleistung& b) { return b.Rautiefe == 1.3f; },
         [](const CBauleistung& b) { return QString::number(static_cast<double>(b.Rautiefe), 'f', 1); },
         "1.3"},
        {"end 12,0005", [](auto& e) { e.ende = "12,0005"; },
         [](const CBauleistung& b) { return b.Station_Ende == 12.001f; },
         [](const CBauleistung& b) { return b.FormatStation(b.Station_Ende); }, "12,001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        CBauleistung rec = ReadWorkItem(kBauleistung);
        // With PlusNotation cleared, FormatStation is expected to give "12,001".
        rec.PlusNotation = false;
        BauleistungEingaben entries = EntriesOf(rec);
        c.typed(entries);
        BauleistungPruefung check(m_db);
        ASSERT_TRUE(check.Pruefen(entries, rec, false, rec.Name)) << check.Meldung().toStdString();
        ASSERT_TRUE(SpeichereBauleistung(m_db, rec));
        const CBauleistung stored = ReadWorkItem(kBauleistung);
        EXPECT_TRUE(c.stored(stored));
        EXPECT_EQ(c.shown(stored), QString::fromUtf8(c.text));
    }
}

// Switched to "Aufsteigend", the work item's points are numbered along the
// road from its start in the same store, its billing area with them; stored
// again unchanged, nothing is numbered anew.
TEST_F(BauleistungPruefungTest, SwitchingTheDirectionNumbersThePointsAlongIt)
{
    // Flag 16 is the precondition: the points are numbered from the work item's end.
    ASSERT_TRUE(ReadWorkItem(kBauleistung).IsFlag16()) << "the work item runs from its end";
    AddSheet(kBauleistung, 1);
    const int32_t blatt = static_cast<int32_t>(Value(QStringLiteral("SELECT max(Aufmassblatt_ID) FROM Aufmassblatt")));
    for (int i = 1; i <= 3; ++i) {
        // Points 1, 2 and 3 lie at 0.15, 0.10 and 0.05 km, so numbering along the road reverses
        // them.
        AddPoint(kBauleistung, static_cast<float>(i), 0.05f * static_cast<float>(4 - i));
        // Schicht1 stores each measurement's original LfdNr, so it can be found after renumbering.
        Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1) VALUES (?, ?, ?)"),
            {blatt, static_cast<float>(i), static_cast<float>(i)});
    }
    // Billing area 9 spans points 1 to 2 before the switch.
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                       "LfdNr_bis) VALUES (?, 9, 1, 2)"),
        {kBauleistung});
    CBauleistung rec = ReadWorkItem(kBauleistung);
    rec.SetFlag16(false);
    ASSERT_TRUE(SpeichereBauleistung(m_db, rec));
    // Measurement i becomes 4 - i: the point at 0.05 km, formerly 3, becomes 1.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Value(QStringLiteral("SELECT LfdNr FROM Messung WHERE Schicht1 = ?"), {static_cast<float>(i)}),
                  4 - i);
    EXPECT_EQ(Value(QStringLiteral("SELECT Station FROM Messpunkt WHERE LfdNr = 1")),
              static_cast<double>(0.05f));
    // The area 1–2 maps to 3 and 2 and is stored ascending as 2 to 3.
    EXPECT_EQ(Value(QStringLiteral("SELECT LfdNr_von FROM Abrechnungsbereich")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT LfdNr_bis FROM Abrechnungsbereich")), 3);
    EXPECT_TRUE(m_messages.Shown().empty());
    // Storing again with the flag already clear must leave the whole dump unchanged, so nothing is
    // renumbered twice.
    const QString vorher = Dump();
    ASSERT_TRUE(SpeichereBauleistung(m_db, rec));
    EXPECT_EQ(Dump(), vorher);
}

TEST_F(BauleistungPruefungTest, UnchangedEntriesStoreTheSameRow)
{
    // Loads the stored objects as pending, so the store rewrites them as they were.
    m_db.ReloadObjekte(kBauleistung);
    // The change date is removed from both dumps, as the store may update it.
    const QStringList before = WithoutChangeDate(DumpWork());
    CBauleistung rec = ReadWorkItem(kBauleistung);
    BauleistungEingaben entries = EntriesOf(rec);
    BauleistungPruefung check(m_db);
    ASSERT_TRUE(check.Pruefen(entries, rec, false, rec.Name));
    ASSERT_TRUE(SpeichereBauleistung(m_db, rec));
    EXPECT_EQ(WithoutChangeDate(DumpWork()), before);
    // Soll_Abi2 is not among the entries and must come through the store as 3.5.
    EXPECT_EQ(ReadWorkItem(kBauleistung).Soll_Abi2, 3.5f);
}

TEST_F(BauleistungPruefungTest, LayersWithoutMixLoseTheirTargetAndTdsDropsTheBinder)
{
    CBauleistung rec = ReadWorkItem(kBauleistung);
    BauleistungEingaben entries = EntriesOf(rec);
    // Base course 1 becomes id 2, the TDS case, so the binder is dropped; Tragschicht2 is -1 and
    // Fundschicht 0, so both lose their targets, while base course 1 keeps 14 and Soll_Abi2 stays
    // 3.5.
    entries.mischung = {5, 3, 2, -1, 0};
    BauleistungPruefung check(m_db);
    ASSERT_TRUE(check.Pruefen(entries, rec, false, rec.Name));
    EXPECT_EQ(rec.Binderschicht_ID, 0);
    EXPECT_EQ(rec.Soll_Abi1, 0.0f);
    EXPECT_EQ(rec.Tragschicht2_ID, 0);
    EXPECT_EQ(rec.Soll_Tragschicht2, 0.0f);
    EXPECT_EQ(rec.Soll_Fundschicht, 0.0f);
    EXPECT_EQ(rec.Soll_Tragschicht, 14.0f);
    EXPECT_EQ(rec.Soll_Abi2, 3.5f);
}

TEST_F(BauleistungPruefungTest, FailedObjectWriteStoresNothingAndKeepsIdsAndObjects)
{
    // Only the INSERT into Objekt fails, after the work item row would have been written for a new
    // item.
    FailOn(QStringLiteral("INSERT"), QStringLiteral("Objekt"));
    const QStringList before = DumpWork();
    CBauleistung rec = ReadWorkItem(kBauleistung);
    rec.Bauleistung_ID = -1;
    rec.Name = QStringLiteral("Neu");
    m_db.AppendObjekt(Objekt(1.0f, 3.5f, "A"));
    EXPECT_FALSE(SpeichereBauleistung(m_db, rec));
    // The record keeps id -1, the current work item stays kBauleistung and the pending object
    // stays in the list, so storing can be retried.
    EXPECT_EQ(rec.Bauleistung_ID, -1);
    EXPECT_EQ(m_db.m_nBauleistungID, kBauleistung);
    EXPECT_EQ(m_db.GetObjektCount(), 1);
    EXPECT_EQ(DumpWork(), before);
    EXPECT_FALSE(m_db.m_bModified);
    ASSERT_EQ(m_messages.Texts().size(), 1);
    // The single message is the database error, beginning "DAO error".
    EXPECT_TRUE(m_messages.Texts().first().startsWith(QStringLiteral("DAO error")));
}

TEST_F(BauleistungPruefungTest, NewWorkItemBecomesCurrentWithItsObjects)
{
    CBauleistung rec = ReadWorkItem(kBauleistung);
    rec.Bauleistung_ID = -1;
    rec.Name = QStringLiteral("Neu");
    m_db.AppendObjekt(Objekt(1.0f, 3.5f, "A"));
    ASSERT_TRUE(SpeichereBauleistung(m_db, rec));
    // The new item gets id 1 and becomes current; its pending object is written under id 1 and the
    // list is emptied.
    EXPECT_EQ(rec.Bauleistung_ID, 1);
    EXPECT_EQ(m_db.m_nBauleistungID, 1);
    EXPECT_EQ(m_db.GetObjektCount(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Objekt WHERE Bauleistung_ID = 1")), 1);
    EXPECT_TRUE(m_db.m_bModified);
}

TEST_F(BauleistungPruefungTest, ObjectsOfAnEditedWorkItemGoToItEvenWhenAnotherIsCurrent)
{
    // Another work item is current while kBauleistung is edited.
    m_db.m_nBauleistungID = 5;
    CBauleistung rec = ReadWorkItem(kBauleistung);
    m_db.AppendObjekt(Objekt(1.0f, 3.5f, "A"));
    ASSERT_TRUE(SpeichereBauleistung(m_db, rec));
    EXPECT_EQ(m_db.m_nBauleistungID, 5);
    // The object is stored under Bauleistung_ID 0, the edited item's id in this query, and the
    // current id stays 5.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Objekt WHERE Bauleistung_ID = 0")), 1);
}

} // namespace
