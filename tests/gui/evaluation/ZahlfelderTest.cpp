// Every number field of the compensation dialog and the deduction wizard:
// letters, a negative value and one the field cannot hold stay as typed, and
// the button that stores or moves on refuses them naming the field, with the
// focus on it and nothing stored; a decimal with a comma is stored exactly
// as typed.

#include "gui/evaluation/CAbzugAssistent.h"
#include "gui/evaluation/CAbzugZeilenModel.h"
#include "gui/evaluation/CDialogAusgleich.h"

#include "core/evaluation/AbzugSlots.h"
#include "core/evaluation/CMesspunkt.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/TableDump.h"
#include "core/evaluation/AuswertungFixture.h"
#include "DialogTestHelpers.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Where a field is: the compensation dialog or a page of the wizard.
enum class Form { Ausgleich, Seite1, Seite2, Seite3 };

CAbzugsberechnung Abzug(AuswertungFixture& f)
{
    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = AuswertungFixture::kBL;
    EXPECT_TRUE(f.m_db.GetAbzugsberechnung(abzug));
    return abzug;
}

CBauleistung Bauleistung(AuswertungFixture& f)
{
    CBauleistung b;
    b.Bauleistung_ID = AuswertungFixture::kBL;
    EXPECT_TRUE(f.m_db.GetBauleistung(b));
    return b;
}

// Point 2 falls short in the surface course: the table's first row.
double FlaecheDSPunkt2(AuswertungFixture& f)
{
    CMesspunkt punkt;
    punkt.Bauleistung_ID = AuswertungFixture::kBL;
    punkt.LfdNr = 2;
    EXPECT_TRUE(f.m_db.GetMesspunkt(punkt));
    return punkt.Flaeche_DS;
}

struct Feld
{
    Form form;
    const char* objekt; // the edit; "" the surface-course cell of the table's first row
    const char* name;   // as the refusal names it
    // The stored figure: a single for thicknesses, a double for prices and areas.
    std::function<double(AuswertungFixture&)> gespeichert;
};

const Feld kFelder[] = {
    {Form::Ausgleich, "adDeckschicht", "Abrechnungsdicke Deckschicht",
     [](AuswertungFixture& f) { return Bauleistung(f).AD_Deckschicht; }},
    {Form::Ausgleich, "adBinderschicht", "Abrechnungsdicke Binderschicht",
     [](AuswertungFixture& f) { return Bauleistung(f).AD_Abi1; }},
    {Form::Ausgleich, "adTragschicht2", "Abrechnungsdicke Tragschicht 2",
     [](AuswertungFixture& f) { return Bauleistung(f).AD_Tragschicht2; }},
    {Form::Ausgleich, "adTragschicht1", "Abrechnungsdicke Tragschicht 1",
     [](AuswertungFixture& f) { return Bauleistung(f).AD_Tragschicht; }},
    {Form::Ausgleich, "adFundationsschicht", "Abrechnungsdicke Fundationsschicht",
     [](AuswertungFixture& f) { return Bauleistung(f).AD_Fundchicht; }},
    {Form::Ausgleich, "sollOB1", "Solldicke weitere Schicht 1",
     [](AuswertungFixture& f) { return Bauleistung(f).Soll_OB1; }},
    {Form::Ausgleich, "istOB1", "Mittelwert weitere Schicht 1",
     [](AuswertungFixture& f) { return Bauleistung(f).Ist_OB1; }},
    {Form::Ausgleich, "adOB1", "Abrechnungsdicke weitere Schicht 1",
     [](AuswertungFixture& f) { return Bauleistung(f).AD_OB1; }},
    {Form::Ausgleich, "sollOB2", "Solldicke weitere Schicht 2",
     [](AuswertungFixture& f) { return Bauleistung(f).Soll_OB2; }},
    {Form::Ausgleich, "istOB2", "Mittelwert weitere Schicht 2",
     [](AuswertungFixture& f) { return Bauleistung(f).Ist_OB2; }},
    {Form::Ausgleich, "adOB2", "Abrechnungsdicke weitere Schicht 2",
     [](AuswertungFixture& f) { return Bauleistung(f).AD_OB2; }},
    {Form::Seite1, "preisTS1", "Einheitspreis Tragschicht 1",
     [](AuswertungFixture& f) { return Abzug(f).AEP_TS; }},
    {Form::Seite1, "preisTS2", "Einheitspreis Tragschicht 2",
     [](AuswertungFixture& f) { return Abzug(f).AEP_TS2; }},
    {Form::Seite1, "preisBS", "Einheitspreis Binderschicht",
     [](AuswertungFixture& f) { return Abzug(f).AEP_BS; }},
    {Form::Seite1, "preisDS", "Einheitspreis Deckschicht",
     [](AuswertungFixture& f) { return Abzug(f).AEP_DS; }},
    {Form::Seite2, "gesamtflaeche", "Gesamtfläche",
     [](AuswertungFixture& f) { return Abzug(f).Flaeche_GesamtesLos; }},
    {Form::Seite2, "flaecheTS1", "Gesamtfläche Tragschicht 1",
     [](AuswertungFixture& f) { return Abzug(f).Flaeche_TS; }},
    {Form::Seite2, "flaecheTS2", "Gesamtfläche Tragschicht 2",
     [](AuswertungFixture& f) { return Abzug(f).Flaeche_TS2; }},
    // The binder area is not asked for under the built-in ZTV Asphalt.
    {Form::Seite2, "flaecheDS", "Gesamtfläche Deckschicht",
     [](AuswertungFixture& f) { return Abzug(f).Flaeche_DS; }},
    {Form::Seite2, "flaecheDecke", "Gesamtfläche Decke",
     [](AuswertungFixture& f) { return Abzug(f).Flaeche_Decke; }},
    {Form::Seite3, "flaeche", "zug. Teilfläche",
     [](AuswertungFixture& f) { return Abzug(f).Teilflaeche_GesamtesLos; }},
    {Form::Seite3, "slotFlaecheDS", "zug. Teilfläche Deckschicht",
     [](AuswertungFixture& f) { return Abzug(f).Teilflaeche_DS; }},
    {Form::Seite3, "", "Teilfläche Deckschicht, LfdNr 2", FlaecheDSPunkt2},
};

const QString kKeineZahl = QString::fromUtf8("Das Eingabefeld \"%1\" enthält keine gültige Zahl!\n");
const QString kBereich = QString::fromUtf8("Der Wert im Eingabefeld \"%1\" muss %2 sein!\n");

class ZahlfelderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_f.m_bl.autom_Berechnung = false; // the compensation's fields by hand
        m_f.Evaluate();
        // A record that passes every page, with every area field that can
        // be typed into: the layers deducted by their mean, the surface
        // course's partial area.
        CAbzugsberechnung& abzug = m_f.AbzugDurchSeite2();
        abzug.Flaeche_GesamtesLos = 1000.0f;
        for (int slot : {kSlotTS, kSlotTS2, kSlotDecke})
            abzug.m_bMittel[slot] = true;
        abzug.Flaeche_TS = abzug.Flaeche_TS2 = abzug.Flaeche_Decke = 100.0f;
        abzug.Teilflaeche_DS = 10.0f;
        ASSERT_TRUE(m_f.m_db.AddAbzugsberechnung(abzug));
    }

    void TearDown() override { Close(); }

    // Opens the form of the field; its page is the wizard's current one.
    QWidget* Open(Form form)
    {
        Close();
        if (form == Form::Ausgleich) {
            m_dialog = std::make_unique<CDialogAusgleich>(m_f.m_db, m_f.m_ausgleich, Bauleistung(m_f));
            ShowActive(m_dialog.get());
            return m_dialog.get();
        }
        m_wizard = std::make_unique<CAbzugAssistent>(m_f.m_db, m_f.m_a, false);
        ShowActive(m_wizard.get());
        for (int seite = 1; seite < static_cast<int>(form); ++seite)
            Click(m_wizard.get(), "weiter");
        EXPECT_EQ(m_wizard->currentId(), static_cast<int>(form) - 1);
        return m_wizard->currentPage();
    }

    // Closed as the user closes them: a page's field that loses the focus
    // then still finds its wizard.
    void Close()
    {
        if (m_dialog)
            m_dialog->reject();
        if (m_wizard)
            m_wizard->reject();
        m_dialog.reset();
        m_wizard.reset();
    }

    // What OK or "Weiter" could store.
    QStringList Dump()
    {
        QStringList rows;
        for (const char* table : {"Abzugsberechnung", "Messpunkt", "Bauleistung", "Standard"})
            rows += DumpTable(m_f.m_db.m_db, QString::fromLatin1(table), QStringLiteral("rowid"));
        return rows;
    }

    // Types into the field, then presses the button that stores the form.
    void TypeAndStore(QWidget* form, const Feld& feld, const QString& text)
    {
        if (*feld.objekt) {
            Type(form, feld.objekt, text);
        } else {
            auto* tabelle = Find<QTableView>(form, "tabelle");
            TypeCell(tabelle, Zelle(tabelle), text);
            Find<QLineEdit>(form, "flaeche")->setFocus(); // the refusal must bring it back
        }
        Click(m_dialog ? static_cast<QWidget*>(m_dialog.get()) : m_wizard.get(),
              m_dialog ? "ok" : "weiter");
    }

    static QModelIndex Zelle(QTableView* tabelle)
    {
        return tabelle->model()->index(0, CAbzugZeilenModel::ColumnOfSlot(kSlotDS));
    }

    // What the field shows.
    QString Gezeigt(QWidget* form, const Feld& feld)
    {
        if (*feld.objekt)
            return Find<QLineEdit>(form, feld.objekt)->text();
        return Zelle(Find<QTableView>(form, "tabelle")).data().toString();
    }

    // The refused text is still shown in its field, which has the focus.
    void ExpectKeptWithFocus(QWidget* form, const Feld& feld, const QString& text)
    {
        if (*feld.objekt) {
            auto* edit = Find<QLineEdit>(form, feld.objekt);
            EXPECT_EQ(edit->text(), text);
            EXPECT_TRUE(edit->hasFocus());
            return;
        }
        auto* tabelle = Find<QTableView>(form, "tabelle");
        EXPECT_EQ(Zelle(tabelle).data().toString(), text);
        EXPECT_TRUE(tabelle->hasFocus());
        EXPECT_EQ(tabelle->currentIndex(), Zelle(tabelle));
    }

    ScriptedMessages m_messages;
    FixedClock m_clock{1700000000};
    AuswertungFixture m_f;
    std::unique_ptr<CDialogAusgleich> m_dialog;
    std::unique_ptr<CAbzugAssistent> m_wizard;
};

TEST_F(ZahlfelderTest, EveryNumberFieldRefusesWhatItCannotHoldByNameAndStoresDecimalsExactly)
{
    for (const Feld& feld : kFelder) {
        SCOPED_TRACE(feld.name);
        const QString name = QString::fromUtf8(feld.name);
        const bool dicke = feld.form == Form::Ausgleich;
        // Areas lie below 10,000,000 m², as the lot area does.
        const bool flaeche = feld.form == Form::Seite2 || feld.form == Form::Seite3;
        const QString bereich = kBereich.arg(
            name, dicke     ? QStringLiteral("mindestens 0 und kleiner als 1.000 cm")
                  : flaeche ? QString::fromUtf8("mindestens 0 und kleiner als 10.000.000 m²")
                            : QStringLiteral("mindestens 0"));
        struct Falsch
        {
            const char* text;
            QString meldung;
        };
        std::vector<Falsch> falsch = {
            {"zehn", kKeineZahl.arg(name)},
            {"-2", bereich},
            {dicke ? "1000" : "1e39", dicke ? bereich : kKeineZahl.arg(name)},
        };
        if (flaeche)
            falsch.push_back({"50005000,00", bereich});
        for (const auto& f : falsch) {
            SCOPED_TRACE(f.text);
            QWidget* form = Open(feld.form);
            const QStringList vorher = Dump();
            m_messages.Clear();
            const QString text = QString::fromUtf8(f.text);
            TypeAndStore(form, feld, text);
            EXPECT_EQ(m_messages.Texts(), QStringList{f.meldung});
            ExpectKeptWithFocus(form, feld, text);
            if (m_dialog) {
                EXPECT_FALSE(m_dialog->isHidden());
            } else {
                EXPECT_EQ(m_wizard->currentPage(), form);
                // Going back stores the page as well: refused the same way.
                if (feld.form != Form::Seite1) {
                    m_messages.Clear();
                    Click(m_wizard.get(), "zurueck");
                    EXPECT_EQ(m_messages.Texts(), QStringList{f.meldung});
                    EXPECT_EQ(m_wizard->currentPage(), form);
                }
            }
            EXPECT_EQ(Dump(), vorher);
        }
        // The tie of the typed decimal, which its nearest binary value misses.
        QWidget* form = Open(feld.form);
        m_messages.Clear();
        TypeAndStore(form, feld, dicke ? QStringLiteral("4,255") : QStringLiteral("12,345"));
        EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join(u'|').toStdString();
        EXPECT_EQ(feld.gespeichert(m_f), dicke ? double(4.26f) : 12.35);
    }
}

// Prices and areas keep their cents at every size their fields take: the
// field shows the figure once it is left, "Weiter" stores it, and the page
// shows it again when it opens.
TEST_F(ZahlfelderTest, PricesAndAreasKeepTheirCentsAtEverySize)
{
    // A price, the total area, a layer's area and the partial areas: the
    // general one, a layer's and a point's.
    const QByteArrayList felder = {"preisDS", "gesamtflaeche", "flaecheDS", "flaeche", "slotFlaecheDS", ""};
    const struct
    {
        const char* getippt;
        const char* figur;
    } zahlen[] = {{"1234,56", "1234.56"},
                  {"131072,01", "131072.01"},
                  {"200000,01", "200000.01"},
                  {"9999999,99", "9999999.99"}};
    qsizetype geprueft = 0;
    for (const Feld& feld : kFelder) {
        if (feld.form == Form::Ausgleich || !felder.contains(feld.objekt))
            continue;
        SCOPED_TRACE(feld.name);
        ++geprueft;
        for (const auto& zahl : zahlen) {
            SCOPED_TRACE(zahl.getippt);
            QWidget* form = Open(feld.form);
            m_messages.Clear();
            const QString text = QString::fromUtf8(zahl.getippt);
            if (*feld.objekt) {
                Type(form, feld.objekt, text);
            } else {
                auto* tabelle = Find<QTableView>(form, "tabelle");
                TypeCell(tabelle, Zelle(tabelle), text);
            }
            EXPECT_EQ(Gezeigt(form, feld), zahl.figur);
            Click(m_wizard.get(), "weiter");
            EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join(u'|').toStdString();
            EXPECT_NE(m_wizard->currentPage(), form);
            EXPECT_EQ(Dezimal::AusWert(feld.gespeichert(m_f), 2).Text(), zahl.figur);
            form = Open(feld.form);
            EXPECT_EQ(Gezeigt(form, feld), zahl.figur);
        }
    }
    EXPECT_EQ(geprueft, felder.size());
}

} // namespace
