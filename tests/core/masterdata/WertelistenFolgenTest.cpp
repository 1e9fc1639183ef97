// The value-list editors over a new database with a project, a work item and
// a sheet the program made, whose defaults and work item name ids no row
// has: the faults such ids caused, and random edit sequences through all
// eleven editors from fixed seeds, driven as the editor dialog drives the
// model (every action first takes over the shown fields). Each sequence
// adds at random rows an older version kept (equal as shown, blank entries,
// an own row under a built-in name), references to rows and to ids no row
// has, or empties the list.
//
// Invariants, checked after every step:
// 1. While an editor is open nothing is written; "Abbrechen" and a refused
//    OK leave the file as it was.
// 2. A refusal names a field, and there is a way on: that field can be typed
//    into, or the shown row can be deleted.
// 3. An OK after nothing was typed, made or deleted closes and writes
//    nothing.
// 4. After OK the table holds exactly the rows the editor held.
// 5. No two rows show the same in the fields that tell rows apart unless
//    both are as loaded (ZTV T and ZTV Asphalt compare own rows only); while
//    the editor is open this holds for every row but the one shown.
// 6. Rows in use and built-in rows are never deleted; built-in rows never
//    change, and rows in use never in the fields their use locks.
// 7. No row made in the editor has an id that stored data names, so an id
//    stored data names that no row has names none after OK either.
// 8. Nothing typed into the new slot stays there: it makes a row (which a
//    missing name then refuses), so no step drops it without a word.

#include "core/db/CDb.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/masterdata/Wertelisten.h"
#include "core/masterdata/WertelistenModell.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/LeererName.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "core/workitem/NeueBauleistung.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace {

struct Editor
{
    const char* name;
    WertelistenTabelle (*tabelle)();
    // The columns, as "Table.Column", whose ids name rows of the list.
    std::vector<const char*> verweise;
    // Names the list holds as built in.
    QStringList eingebaut;
};

const Editor kEditoren[] = {
    {"AG", &Wertelisten::Auftraggeber,
     {"Bauleistung.Auftraggeber_ID", "Baumassnahme.Auftraggeber_ID",
      "Abrechnungsbereich.Auftraggeber_ID", "Standard.AG_ID"}, {}},
    {"AN", &Wertelisten::Auftragnehmer,
     {"Bauleistung.Auftragnehmer_ID", "Baumassnahme.Auftragnehmer_ID",
      "Abrechnungsbereich.Auftragnehmer_ID", "Standard.AN_ID"}, {}},
    {"Geraetetyp", &Wertelisten::Geraetetyp,
     {"Aufmassblatt.GeraeteTyp_ID", "Bauleistung.Geraetetyp_ID", "Standard.Geraetetyp_ID"}, {}},
    {"Gegenpol", &Wertelisten::Gegenpol,
     {"Bauleistung.Gegenpol_ID", "Aufmassblatt.Gegenpol1", "Aufmassblatt.Gegenpol3",
      "Aufmassblatt.Gegenpol5", "Standard.Gegenpol_ID"},
     {"AL 30x50", "ST RO 30"}},
    {"Messmethode", &Wertelisten::Messmethode, {"Bauleistung.Messmethode_ID", "Standard.Messmethode_ID"},
     {"Nivellement", "Wirbelstromverfahren"}},
    {"LZA", &Wertelisten::LageZurAchse, {"Bauleistung.LZA_ID"}, {}},
    {"Ort", &Wertelisten::Ort, {"Standard.OrtAuswertung_ID", "Standard.OrtAufmassblatt_ID"}, {}},
    {"QSNr", &Wertelisten::QSNr, {"Bauleistung.QSNr_ID", "Standard.QSNr_ID"}, {}},
    {"TPD", &Wertelisten::TPD, {"Bauleistung.TPD_ID", "Standard.TPD_ID"}, {}},
    {"ZTVT", &Wertelisten::ZTVT, {"Bauleistung.ZTVT_ID", "Standard.ZTVT_ID", "ZTV_Asphalt.def_ZTVT_ID"},
     {}},
    {"ZTVA", &Wertelisten::ZTVA, {"Bauleistung.ZTV_Asphalt_ID", "Standard.ZTVA_ID"}, {}},
};

constexpr int kFolgen = 200;    // per editor
constexpr int kSchritte = 30;   // per sequence
constexpr int kIdBereich = 25;  // ids the scenario rows and references take

const QStringList kTexte{"", " ", "<leer>", "Alt", "A", "B", "a", "li;re", "li ; re",
                         QString::fromUtf8("Łódź")};
const QStringList kWerte{"", "0", "1,15", "1.2", "10", "12,5", "150", "abc", "-3"};

class Folge
{
public:
    Folge(CDb& db, ScriptedMessages& messages, const Editor& editor, uint32_t seed)
        : m_db(db), m_messages(messages), m_editor(editor), m_tabelle(editor.tabelle()), m_rng(seed)
    {
    }

    void Run()
    {
        Szenario();
        Oeffnen();
        for (int i = 0; i < kSchritte && !::testing::Test::HasFailure(); ++i) {
            Schritt();
            if (m_model)
                PruefeOffen();
        }
        if (::testing::Test::HasFailure())
            ADD_FAILURE() << "steps: " << m_log.toStdString();
    }

private:
    // ---- the scenario ----

    void Szenario()
    {
        if (Zufall(7) == 0) {
            m_db.m_db.Execute(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(m_tabelle.tabelle)));
        } else {
            if (Zufall(2) == 0) {
                // Rows an older version kept apart that now show the same.
                Zeile(20, QStringLiteral("Alt"), 1.15);
                Zeile(21, QStringLiteral("Alt"), 1.2);
            }
            if (Zufall(2) == 0)
                Zeile(22, Zufall(2) ? QStringLiteral(" ") : QStringLiteral("<leer>"), 0);
            if (!m_editor.eingebaut.isEmpty() && Zufall(3) == 0)
                Zeile(23, m_editor.eingebaut[0], 0); // an own row under a built-in name
        }
        for (int i = Zufall(4); i > 0; --i)
            Verweis(static_cast<int>(Zufall(kIdBereich)));
    }

    // An own row: the first text given, the others empty, the first
    // figure given, the others 0.
    void Zeile(int id, const QString& text, double wert)
    {
        QStringList spalten{QLatin1String(m_tabelle.idSpalte)};
        std::vector<DaoValue> werte{id};
        bool ersterWert = true;
        for (size_t f = 0; f < m_tabelle.felder.size(); ++f) {
            const WertelistenFeld& feld = m_tabelle.felder[f];
            if (!feld.spalte)
                continue;
            spalten << QLatin1String(feld.spalte);
            if (!feld.istWert)
                werte.emplace_back(f == 0 ? text : QString());
            else
                werte.emplace_back(std::exchange(ersterWert, false) ? wert : 0.0);
        }
        if (m_tabelle.mitEigeneDef) {
            spalten << QStringLiteral("eigene_Def");
            werte.emplace_back(1);
        }
        if (m_tabelle.mitDefZtvt) {
            spalten << QStringLiteral("def_ZTVT_ID");
            werte.emplace_back(-1);
        }
        const QString platz = QStringList(static_cast<int>(werte.size()), QStringLiteral("?")).join(u',');
        m_db.m_db.Execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                              .arg(QLatin1String(m_tabelle.tabelle), spalten.join(QStringLiteral("\",\"")),
                                   platz),
                          werte);
    }

    // Stored data that names the id: a new work item, sheet, project or
    // billing area, or the defaults or the first ZTV Asphalt row.
    void Verweis(int id)
    {
        const QStringList teile = QString::fromLatin1(
            m_editor.verweise[Zufall(static_cast<uint32_t>(m_editor.verweise.size()))]).split(u'.');
        const QString& tabelle = teile[0];
        const QString& spalte = teile[1];
        const int neu = 100 + static_cast<int>(m_verweisNr++);
        QString sql;
        if (tabelle == QLatin1String("Standard"))
            sql = QStringLiteral("UPDATE Standard SET \"%1\" = ?").arg(spalte);
        else if (tabelle == QLatin1String("ZTV_Asphalt"))
            sql = QStringLiteral("UPDATE ZTV_Asphalt SET \"%1\" = ? WHERE ZTV_Asphalt_ID = "
                                 "(SELECT MIN(ZTV_Asphalt_ID) FROM ZTV_Asphalt)").arg(spalte);
        else if (tabelle == QLatin1String("Bauleistung"))
            sql = QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, \"%1\") "
                                 "VALUES (%2, 0, 'BL %2', ?)").arg(spalte).arg(neu);
        else if (tabelle == QLatin1String("Aufmassblatt"))
            sql = QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, \"%1\") "
                                 "VALUES (%2, 0, %2, ?)").arg(spalte).arg(neu);
        else if (tabelle == QLatin1String("Baumassnahme"))
            sql = QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, \"%1\") "
                                 "VALUES (%2, 'P %2', ?)").arg(spalte).arg(neu);
        else
            sql = QStringLiteral("INSERT INTO Abrechnungsbereich (AbrBer_ID, Bauleistung_ID, \"%1\") "
                                 "VALUES (%2, 0, ?)").arg(spalte).arg(neu);
        m_db.m_db.Execute(sql, {id});
    }

    // ---- a session: the editor from opening to OK or "Abbrechen" ----

    void Oeffnen()
    {
        m_db.m_bModified = false;
        m_model = std::make_unique<WertelistenModell>(m_db, m_tabelle);
        ASSERT_TRUE(m_model->LoadFromDb());
        m_geladen.clear();
        m_verwendet.clear();
        m_eingebaut.clear();
        for (const WerteZeile& zeile : m_model->Zeilen()) {
            m_geladen.emplace(zeile.id, zeile);
            if (m_tabelle.FindeVerwendung(m_db, zeile.id))
                m_verwendet.insert(zeile.id);
            if (m_model->IstEingebaut(zeile))
                m_eingebaut.insert(zeile.id);
        }
        m_verwiesen = Verwiesen();
        m_changes = Changes();
        m_getippt = false;
        m_neu.clear();
        m_log += QStringLiteral(" |");
    }

    std::set<int32_t> Verwiesen()
    {
        std::set<int32_t> ids;
        for (const char* verweis : m_editor.verweise) {
            const QStringList teile = QString::fromLatin1(verweis).split(u'.');
            DaoStatement stmt(m_db.m_db.Handle(),
                              QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%1\" IS NOT NULL")
                                  .arg(teile[1], teile[0]), "test");
            while (stmt.Step())
                ids.insert(static_cast<int32_t>(stmt.ColumnInt64(0)));
        }
        return ids;
    }

    int64_t Changes()
    {
        DaoStatement stmt(m_db.m_db.Handle(), QStringLiteral("SELECT total_changes()"), "test");
        stmt.Step();
        return stmt.ColumnInt64(0);
    }

    void Schritt()
    {
        const uint32_t wahl = Zufall(100);
        if (wahl < 40)
            Tippen();
        else if (wahl < 65)
            Bewegen();
        else if (wahl < 77)
            Neu();
        else if (wahl < 86)
            Loeschen();
        else if (wahl < 95)
            Ok();
        else
            Abbrechen();
    }

    void Tippen()
    {
        const Steuerzustand& z = m_model->Zustand();
        std::vector<int> offen;
        for (size_t f = 0; f < z.felder.size(); ++f)
            if (z.felder[f] == FeldModus::Bearbeitbar)
                offen.push_back(static_cast<int>(f));
        if (offen.empty())
            return Bewegen();
        QStringList felder = m_model->Anzeige();
        for (uint32_t n = 1 + Zufall(2); n > 0; --n) {
            const int f = offen[Zufall(static_cast<uint32_t>(offen.size()))];
            felder[f] = f < m_tabelle.anzahlTexte ? Text() : kWerte[static_cast<int>(Zufall(9))];
            m_log += QStringLiteral(" T%1='%2'").arg(f).arg(felder[f]);
        }
        m_getippt |= felder != m_model->Anzeige();
        m_model->Commit(felder);
    }

    // A text another row holds, a built-in name, or one of the pool.
    QString Text()
    {
        const uint32_t wahl = Zufall(4);
        if (wahl == 0 && !m_model->Zeilen().empty())
            return m_model->Zeilen()[Zufall(static_cast<uint32_t>(m_model->Zeilen().size()))].texte.value(0);
        if (wahl == 1 && !m_editor.eingebaut.isEmpty())
            return m_editor.eingebaut[static_cast<int>(Zufall(2))];
        return kTexte[static_cast<int>(Zufall(static_cast<uint32_t>(kTexte.size())))];
    }

    // What the dialog does before every action.
    size_t Verlassen()
    {
        m_model->Commit(m_model->Anzeige());
        return m_messages.Shown().size();
    }

    void Bewegen()
    {
        const size_t vorher = Verlassen();
        const uint32_t wohin = Zufall(4);
        m_log += QStringLiteral(" M%1").arg(wohin);
        const bool bewegt = wohin == 0   ? m_model->First()
                            : wohin == 1 ? m_model->Prev()
                            : wohin == 2 ? m_model->Next()
                                         : m_model->Last();
        if (!bewegt)
            PruefeAblehnung(vorher);
    }

    void Neu()
    {
        const size_t vorher = Verlassen();
        m_log += QStringLiteral(" N");
        if (m_model->New())
            m_getippt = true;
        else
            PruefeAblehnung(vorher);
    }

    void Loeschen()
    {
        Verlassen();
        const WerteZeile* zeile = m_model->CurrentRow();
        const int32_t id = zeile ? zeile->id : -1;
        const bool ja = Zufall(4) != 0;
        m_log += ja ? QStringLiteral(" Dy") : QStringLiteral(" Dn");
        // The answer goes to the question, not to a refusal shown before it.
        m_messages.Clear();
        m_messages.Answer(ja ? MsgAnswer::Yes : MsgAnswer::No);
        if (!m_model->Delete())
            return;
        EXPECT_TRUE(ja);
        EXPECT_FALSE(m_verwendet.count(id) || m_eingebaut.count(id)) << "deleted " << id;
        // A new row may take the id over; it is not the row loaded.
        m_geladen.erase(id);
        m_getippt = true;
    }

    void Ok()
    {
        const size_t vorher = Verlassen();
        m_log += QStringLiteral(" OK");
        if (!m_model->Validate()) {
            EXPECT_TRUE(m_getippt) << "an untouched OK is refused";
            PruefeAblehnung(vorher);
            return;
        }
        ASSERT_TRUE(m_model->SaveToDb());
        if (!m_getippt) {
            EXPECT_EQ(Changes(), m_changes) << "an untouched OK wrote";
        }
        std::vector<WerteZeile> gehalten;
        for (const WerteZeile& zeile : m_model->Zeilen())
            if (!m_model->IsPlatzhalter(zeile))
                gehalten.push_back(zeile);
        PruefeDoppelte(gehalten, -1);
        Oeffnen();
        PruefeGespeichert(gehalten);
    }

    void Abbrechen()
    {
        m_log += QStringLiteral(" C");
        m_model.reset();
        EXPECT_EQ(Changes(), m_changes);
        Oeffnen();
    }

    // ---- invariants ----

    void PruefeOffen()
    {
        ASSERT_EQ(Changes(), m_changes) << "written while the editor is open";
        EXPECT_FALSE(m_db.m_bModified);
        std::set<int32_t> gehalten;
        for (const WerteZeile& zeile : m_model->Zeilen()) {
            gehalten.insert(zeile.id);
            const auto geladen = m_geladen.find(zeile.id);
            if (geladen == m_geladen.end()) {
                EXPECT_FALSE(m_verwiesen.count(zeile.id)) << "a new row on id " << zeile.id;
                continue;
            }
            if (m_eingebaut.count(zeile.id)) {
                EXPECT_TRUE(Gleich(zeile, geladen->second, false)) << "built-in row changed";
            } else if (m_verwendet.count(zeile.id) && m_tabelle.zeigtVerwendung) {
                EXPECT_TRUE(Gleich(zeile, geladen->second, true)) << "used row changed";
            }
        }
        for (int32_t id : m_verwendet)
            EXPECT_TRUE(gehalten.count(id)) << "used row " << id << " gone";
        for (int32_t id : m_eingebaut)
            EXPECT_TRUE(gehalten.count(id)) << "built-in row " << id << " gone";
        PruefeDoppelte(m_model->Zeilen(), m_model->GetCurrent());
        PruefeNeuePosition();
    }

    void PruefeNeuePosition()
    {
        if (!m_model->IsNewSlot()) {
            m_neu.clear();
            return;
        }
        const QStringList& gezeigt = m_model->Anzeige();
        if (m_neu.isEmpty())
            m_neu = gezeigt; // as the slot was entered
        for (int f = 0; f < gezeigt.size(); ++f) {
            const WertelistenFeld& feld = m_tabelle.felder[static_cast<size_t>(f)];
            const bool leer = f < m_tabelle.anzahlTexte
                                  && (feld.leerText ? IstLeerEintrag(gezeigt[f]) : IstLeererName(gezeigt[f]));
            EXPECT_TRUE(feld.immerNurLesen || leer || gezeigt[f] == m_neu[f])
                << "typed into the new slot and not taken: " << gezeigt[f].toStdString();
        }
    }

    void PruefeAblehnung(size_t vorher)
    {
        if (m_messages.Shown().size() == vorher)
            return;
        const int feld = m_model->GetFehlerFeld();
        const Steuerzustand& z = m_model->Zustand();
        ASSERT_GE(feld, 0) << "a refusal without its field: " << m_messages.Texts().last().toStdString();
        ASSERT_LT(feld, static_cast<int>(z.felder.size()));
        EXPECT_TRUE(z.felder[static_cast<size_t>(feld)] == FeldModus::Bearbeitbar || z.loeschen)
            << "no way on from " << m_messages.Texts().last().toStdString();
    }

    // Two rows (but the one shown) that show the same, one of them typed.
    void PruefeDoppelte(const std::vector<WerteZeile>& zeilen, int gezeigt)
    {
        for (size_t i = 0; i < zeilen.size(); ++i) {
            for (size_t j = i + 1; j < zeilen.size(); ++j) {
                if (static_cast<int>(i) == gezeigt || static_cast<int>(j) == gezeigt)
                    continue;
                const WerteZeile& a = zeilen[i];
                const WerteZeile& b = zeilen[j];
                if (m_tabelle.duplikatNurEigene && (!a.eigeneDef || !b.eigeneDef))
                    continue;
                if (Gleich(a, b, false) && !(WieGeladen(a) && WieGeladen(b)))
                    ADD_FAILURE() << "rows " << a.id << " and " << b.id << " show the same";
            }
        }
    }

    bool WieGeladen(const WerteZeile& zeile) const
    {
        const auto geladen = m_geladen.find(zeile.id);
        return geladen != m_geladen.end() && Gleich(zeile, geladen->second, false);
    }

    // The fields that tell rows apart (`gesperrt`: those a use locks) show
    // the same.
    bool Gleich(const WerteZeile& a, const WerteZeile& b, bool gesperrt) const
    {
        for (size_t f = 0; f < m_tabelle.felder.size(); ++f) {
            const WertelistenFeld& feld = m_tabelle.felder[f];
            if (gesperrt ? !feld.sperrtBeiVerwendung : !feld.vergleichen)
                continue;
            const int i = static_cast<int>(f);
            const bool gleich = i < m_tabelle.anzahlTexte
                                    ? a.texte[i] == b.texte[i]
                                    : FormatWert(a.werte[f - static_cast<size_t>(m_tabelle.anzahlTexte)])
                                          == FormatWert(b.werte[f - static_cast<size_t>(m_tabelle.anzahlTexte)]);
            if (!gleich)
                return false;
        }
        return true;
    }

    // Reopened, the editor holds what it held at OK.
    void PruefeGespeichert(const std::vector<WerteZeile>& gehalten)
    {
        std::map<int32_t, const WerteZeile*> gespeichert;
        for (const WerteZeile& zeile : m_model->Zeilen())
            if (!m_model->IsPlatzhalter(zeile))
                gespeichert.emplace(zeile.id, &zeile);
        ASSERT_EQ(gespeichert.size(), gehalten.size());
        for (const WerteZeile& zeile : gehalten) {
            const auto it = gespeichert.find(zeile.id);
            ASSERT_NE(it, gespeichert.end()) << "row " << zeile.id << " not stored";
            const WerteZeile& s = *it->second;
            EXPECT_EQ(s.texte, zeile.texte) << zeile.id;
            EXPECT_EQ(s.werte, zeile.werte) << zeile.id;
            EXPECT_EQ(s.eigeneDef, zeile.eigeneDef) << zeile.id;
            EXPECT_EQ(s.defZtvtId, zeile.defZtvtId) << zeile.id;
        }
    }

    uint32_t Zufall(uint32_t n) { return static_cast<uint32_t>(m_rng() % n); }

    CDb& m_db;
    ScriptedMessages& m_messages;
    const Editor& m_editor;
    WertelistenTabelle m_tabelle;
    std::mt19937 m_rng;
    std::unique_ptr<WertelistenModell> m_model;
    std::map<int32_t, WerteZeile> m_geladen;
    std::set<int32_t> m_verwendet;
    std::set<int32_t> m_eingebaut;
    std::set<int32_t> m_verwiesen;
    int64_t m_changes = 0;
    bool m_getippt = false;
    // The fields as the new slot showed them when it was entered.
    QStringList m_neu;
    uint32_t m_verweisNr = 0;
    QString m_log;
};

class WertelistenFolgen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = m_dir.File(QStringLiteral("Korvanex.mdb"));
        ASSERT_TRUE(CreateNewDatabase(path));
        ASSERT_TRUE(m_db.Open(path));
        m_db.m_db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
        // A project, a work item and a sheet as the program makes them.
        CBaumassnahme projekt;
        projekt.Baumassnahme_ID = -1;
        projekt.Name = QStringLiteral("Projekt");
        projekt.Auftraggeber_ID = m_db.m_Standard.AG_ID;
        projekt.Auftragnehmer_ID = m_db.m_Standard.AN_ID;
        ASSERT_TRUE(m_db.AddBaumassnahme(projekt));
        CBauleistung bauleistung = NeueBauleistung(m_db, projekt);
        bauleistung.Name = QStringLiteral("BL");
        ASSERT_TRUE(m_db.AddBauleistung(bauleistung));
        CAufmassblatt blatt;
        blatt.Aufmassblatt_ID = -1;
        blatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
        blatt.LfdNr = 1;
        blatt.GeraeteTyp_ID = bauleistung.Geraetetyp_ID;
        blatt.Gegenpol1 = bauleistung.Gegenpol_ID;
        ASSERT_TRUE(m_db.AddAufmassblatt(blatt));
    }

    std::unique_ptr<WertelistenModell> Open(WertelistenTabelle (*tabelle)())
    {
        auto model = std::make_unique<WertelistenModell>(m_db, tabelle());
        EXPECT_TRUE(model->LoadFromDb());
        return model;
    }
    static void Type(WertelistenModell& model, int feld, const QString& text)
    {
        QStringList felder = model.Anzeige();
        felder[feld] = text;
        model.Commit(felder);
    }
    double Value(const QString& sql)
    {
        DaoStatement stmt(m_db.m_db.Handle(), sql, "test");
        return stmt.Step() ? stmt.ColumnDouble(0) : -12345;
    }

    TempDir m_dir;
    ScriptedMessages m_messages;
    FixedClock m_clock{1700000000};
    CDb m_db;
};

// The work item names counter-pole 0 and device 0, which no row has: a row
// made in the editor takes neither, so it is not "in use" the moment it is
// made, and the work item still names nothing after OK.
TEST_F(WertelistenFolgen, ANewRowTakesNoIdStoredDataNames)
{
    const struct
    {
        WertelistenTabelle (*tabelle)();
        const char* id;
        const char* verweis;
    } faelle[] = {
        {&Wertelisten::Gegenpol, "Gegenpol_ID", "SELECT Gegenpol_ID FROM Bauleistung"},
        {&Wertelisten::Geraetetyp, "Geraetetyp_ID", "SELECT Geraetetyp_ID FROM Bauleistung"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        ASSERT_EQ(Value(QString::fromUtf8(f.verweis)), 0);
        auto model = Open(f.tabelle);
        // The device editor opens on its empty row; the other has rows.
        if (model->Tabelle().stil == EditorStil::NeuePosition) {
            ASSERT_TRUE(model->New());
        }
        Type(*model, 0, QStringLiteral("Eigner Pol"));
        ASSERT_NE(model->CurrentRow()->id, 0);
        EXPECT_EQ(model->Zustand().verwendungLabel, "");
        EXPECT_EQ(model->Zustand().felder[0], FeldModus::Bearbeitbar);
        EXPECT_TRUE(model->Zustand().loeschen);
        Type(*model, 0, QStringLiteral("Eigener Pol"));
        EXPECT_EQ(model->CurrentRow()->texte[0], "Eigener Pol");
        ASSERT_TRUE(model->Validate());
        ASSERT_TRUE(model->SaveToDb());
        const WertelistenTabelle t = f.tabelle();
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" IN (%3)")
                            .arg(QLatin1String(t.tabelle), QLatin1String(f.id), QString::fromUtf8(f.verweis))),
                  0);
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" = 'Eigener Pol'")
                            .arg(QLatin1String(t.tabelle), QLatin1String(t.felder[0].spalte))),
                  1);
    }
}

// The empty row an editor appended to an empty list is no row: an untouched
// OK closes without a word and writes nothing. "Neu" makes it the user's.
TEST_F(WertelistenFolgen, AnUntouchedOkOnAnEmptyListWritesNothing)
{
    for (WertelistenTabelle (*tabelle)() :
         {&Wertelisten::Auftraggeber, &Wertelisten::Auftragnehmer, &Wertelisten::Geraetetyp}) {
        const WertelistenTabelle t = tabelle();
        SCOPED_TRACE(t.tabelle);
        m_db.m_bModified = false;
        auto model = Open(tabelle);
        ASSERT_NE(model->CurrentRow(), nullptr);
        EXPECT_TRUE(model->Validate());
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_TRUE(m_messages.Shown().empty());
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(t.tabelle))), 0);
        EXPECT_FALSE(m_db.m_bModified);

        ASSERT_TRUE(model->New());
        EXPECT_EQ(model->Zeilen().size(), 1u);
        EXPECT_FALSE(model->IsPlatzhalter(*model->CurrentRow()));
    }
}

// Built in is what the table stores, not what a row holds now: an own row
// typed to a built-in name meets that row as a duplicate, and one an older
// version stored under such a name is the user's.
TEST_F(WertelistenFolgen, ABuiltInNameTypedIntoAnOwnRowIsADuplicate)
{
    m_db.m_db.Execute(QStringLiteral("INSERT INTO Gegenpol (Gegenpol_ID, Gegenpol) VALUES "
                                     "(20, 'AL 30x50'), (21, 'Platte')"));
    const struct
    {
        WertelistenTabelle (*tabelle)();
        const char* eigen;
        const char* eingebaut;
    } faelle[] = {
        {&Wertelisten::Gegenpol, "Platte", "AL 30x50"},
        {&Wertelisten::Messmethode, "elektromagnetisch", "Nivellement"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eigen);
        auto model = Open(f.tabelle);
        while (model->CurrentRow()->texte[0] != QString::fromUtf8(f.eigen))
            ASSERT_TRUE(model->Next());
        Type(*model, 0, QString::fromUtf8(f.eingebaut));
        EXPECT_EQ(model->Zustand().felder[0], FeldModus::Bearbeitbar);
        m_messages.Clear();
        EXPECT_FALSE(model->First());
        EXPECT_EQ(m_messages.Texts(), QStringList{"Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"});
        EXPECT_EQ(model->GetFehlerFeld(), 0);
        Type(*model, 0, QString::fromUtf8(f.eigen));
        EXPECT_EQ(model->CurrentRow()->texte[0], QString::fromUtf8(f.eigen));
        EXPECT_TRUE(model->Validate());
    }
    // The second "AL 30x50" is an own row: it may be changed and deleted.
    auto model = Open(&Wertelisten::Gegenpol);
    while (model->CurrentRow()->id != 20)
        ASSERT_TRUE(model->Next());
    EXPECT_EQ(model->Zustand().felder[0], FeldModus::Bearbeitbar);
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(model->Delete());
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Gegenpol WHERE Gegenpol = 'AL 30x50'")), 1);
}

// The figures ZTV Asphalt fixes (15, 10, 25 %) have no column: no row can
// take another, so no cell of theirs is typed into, and a new row holds
// them as every stored row does.
TEST_F(WertelistenFolgen, TheFixedZtvaFiguresAreReadOnly)
{
    auto model = Open(&Wertelisten::ZTVA);
    ASSERT_TRUE(model->New());
    Type(*model, 0, QStringLiteral("Eigene"));
    for (const auto& [feld, figur] : {std::pair{12, "10.0"}, std::pair{14, "25.0"}}) {
        EXPECT_EQ(model->Zustand().felder[feld], FeldModus::NurLesen);
        EXPECT_EQ(model->Anzeige()[feld], figur);
        Type(*model, feld, QStringLiteral("50"));
        EXPECT_EQ(model->Anzeige()[feld], figur);
    }
    ASSERT_TRUE(model->Validate());
    ASSERT_TRUE(model->SaveToDb());
    const std::vector<float> werte = model->CurrentRow()->werte;
    model = Open(&Wertelisten::ZTVA);
    ASSERT_TRUE(model->Last());
    EXPECT_EQ(model->CurrentRow()->werte, werte);
}

TEST_F(WertelistenFolgen, EverySequenceOfEditsKeepsTheInvariants)
{
    uint32_t editor = 0;
    for (const Editor& e : kEditoren) {
        SCOPED_TRACE(e.name);
        for (int i = 0; i < kFolgen && !HasFailure(); ++i) {
            const uint32_t seed = 1000 * editor + static_cast<uint32_t>(i);
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            {
                // Each sequence starts from the same file.
                DaoTransaction folge(m_db.m_db);
                Folge(m_db, m_messages, e, seed).Run();
            }
            m_db.ReadStandard();
            m_messages.Clear();
        }
        ++editor;
    }
}

} // namespace
