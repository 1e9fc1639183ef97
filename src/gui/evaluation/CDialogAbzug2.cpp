/*
 * Builds the total-area page: a total area for the lot and, for each of five layer columns, a tick
 * and a mean-value area. initializePage enables only the layers that the work item allows and
 * fills the ticked areas from the record. Ticking a layer copies the total into its field, and a
 * changed total follows into every ticked field that still shows the old one. Fehlt drives both
 * isComplete and the hint line. On leaving, the texts are taken into the record and the ticks are
 * stored, and when any tick is set they are also written as defaults. validatePage then opens the
 * partial-area rows, and nextId skips page 3 when AbzugTeilflaechen says so.
 */
#include "gui/evaluation/CDialogAbzug2.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugAuswertung.h"
#include "core/evaluation/AbzugDaten.h"
#include "core/evaluation/AbzugSlots.h"
#include "gui/evaluation/CAbzugAssistent.h"
#include "core/evaluation/CAuswertung.h"
#include "gui/evaluation/EditState.h"
#include "core/model/Eingabezahl.h"
#include "core/model/StringHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr const char* kKoepfe[] = {"Tragschicht 1", "Tragschicht 2", "Binderschicht", "Deckschicht",
                                   "Decke"};
constexpr const char* kNamen[] = {"TS1", "TS2", "BS", "DS", "Decke"};
// Deduction slot of each column.
constexpr int kSlot[] = {kSlotTS, kSlotTS2, kSlotBS, kSlotDS, kSlotDecke};

// Area text with two decimals; initializePage treats an empty result as no stored area.
QString Flaeche(double wert)
{
    return FormatPositive(wert, 2);
}

} // namespace

CDialogAbzug2::CDialogAbzug2(AbzugAssistentDaten& daten, QWidget* parent)
    : CAbzugSeite(daten, parent), m_pGesamt(new QLineEdit(this)), m_pHinweis(new QLabel(this))
{
    setTitle(QStringLiteral("Abzugsberechnung - Gesamtflächen (Mittelwerte)"));
    m_pGesamt->setObjectName(QStringLiteral("gesamtflaeche"));
    m_pGesamt->setAlignment(Qt::AlignRight);
    m_pGesamt->setMaximumWidth(110);
    FitToText(m_pGesamt);
    m_pHinweis->setObjectName(QStringLiteral("hinweis"));
    m_pHinweis->hide();
    // "Weiter" waits for what the page names here.
    connect(this, &QWizardPage::completeChanged, this, &CDialogAbzug2::ZeigeHinweis);
    connect(m_pGesamt, &QLineEdit::editingFinished, this, &CDialogAbzug2::OnGesamtflaeche);

    auto* gesamt = new QGridLayout;
    gesamt->addWidget(new QLabel(QStringLiteral("Gesamtfläche [m²]"), this), 0, 0);
    gesamt->addWidget(m_pGesamt, 0, 1);
    gesamt->addWidget(new QLabel(QStringLiteral("Die Gesamtfläche wird automatisch der\n"
                                                "Fläche Decke + TS zugeordnet."),
                                 this),
                      0, 2);
    gesamt->setColumnStretch(3, 1);

    auto* tabelle = new QGridLayout;
    tabelle->addWidget(new QLabel(QStringLiteral("Auswahl d. Schichten"), this), 0, 0);
    tabelle->addWidget(new QLabel(QStringLiteral("Gesamtfläche [m²]"), this), 1, 0);
    for (int c = 0; c < kSpalten; ++c) {
        m_pCheck[c] = new QCheckBox(QString::fromUtf8(kKoepfe[c]), this);
        m_pCheck[c]->setObjectName(QStringLiteral("check") + QLatin1String(kNamen[c]));
        m_pFlaeche[c] = new QLineEdit(this);
        m_pFlaeche[c]->setObjectName(QStringLiteral("flaeche") + QLatin1String(kNamen[c]));
        m_pFlaeche[c]->setAlignment(Qt::AlignRight);
        m_pFlaeche[c]->setMinimumWidth(90);
        FitToText(m_pFlaeche[c]);
        tabelle->addWidget(m_pCheck[c], 0, c + 1);
        tabelle->addWidget(m_pFlaeche[c], 1, c + 1);
        // The handler is connected to clicked rather than toggled, so setChecked in initializePage
        // does not copy the total into the field.
        connect(m_pCheck[c], &QCheckBox::clicked, this, [this, c] { OnCheck(c); });
        connect(m_pFlaeche[c], &QLineEdit::editingFinished, this, &CDialogAbzug2::OnFlaeche);
        // Typing checks completeness again, which also refreshes the hint through the connection
        // above.
        connect(m_pFlaeche[c], &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Für die Berechnung des Abzugs aufgrund des Mittelwertes wird die Gesamtfläche der\n"
                       "Bauleistung bzw. des Abrechnungsbereiches benötigt."),
        this));
    layout->addSpacing(12);
    layout->addLayout(gesamt);
    layout->addSpacing(12);
    layout->addLayout(tabelle);
    layout->addSpacing(12);
    layout->addWidget(m_pHinweis);
    layout->addStretch();
}

void CDialogAbzug2::initializePage()
{
    const CAuswertung& a = m_daten.m_a;
    const CBauleistung& b = a.m_Bauleistung;
    const CAbzugsberechnung& abzug = a.m_Abzug;
    // Which columns can be ticked: Binderschicht needs a binder course and not IsLSA, and Decke
    // needs a binder course and not IsFlag8.
    const bool moeglich[kSpalten] = {b.HasTragschicht1(), b.HasTragschicht2(),
                                     b.HasBinderschicht() && !b.IsLSA(), b.HasDeckschicht(),
                                     b.HasBinderschicht() && !b.IsFlag8()};
    const double flaechen[kSpalten] = {abzug.Flaeche_TS, abzug.Flaeche_TS2, abzug.Flaeche_BS,
                                       abzug.Flaeche_DS, abzug.Flaeche_Decke};
    // When the lot's area is given by the work item, the field shows it read-only; otherwise the
    // record's own total is shown and can be edited.
    const bool vorgegeben = IsGesamtflaecheVorgegeben(a);
    // The lot's area as its settings show it (a stored 6000.04 is 6000.0).
    m_strGesamt = vorgegeben ? b.Baulos.GetM2().Text(2) : Flaeche(abzug.Flaeche_GesamtesLos);
    m_pGesamt->setText(m_strGesamt);
    m_pGesamt->setEnabled(!vorgegeben);
    // Read on each showing of the page; IsGefragt depends on it.
    m_bBinderFest = b.GetZTVAValue(m_daten.m_db);
    for (int c = 0; c < kSpalten; ++c) {
        // A stored tick on a layer that cannot be ticked is shown unticked.
        const bool an = moeglich[c] && abzug.m_bMittel[kSlot[c]];
        m_pCheck[c]->setEnabled(moeglich[c]);
        m_pCheck[c]->setChecked(an);
        const QString text = an ? Flaeche(flaechen[c]) : QString();
        if (an && text.isEmpty() && !IsGefragt(c)) {
            // A stored tick without an area would leave a field no one can
            // fill: it takes the total area, as a tick does.
            OnCheck(c);
            continue;
        }
        SetEditable(m_pFlaeche[c], an && IsGefragt(c));
        m_pFlaeche[c]->setText(text);
    }
    // Refreshed here directly, since a page whose texts did not change emits no completeChanged.
    ZeigeHinweis();
}

bool CDialogAbzug2::IsGefragt(int spalte) const
{
    // The binder area of the built-in ZTV Asphalt is not asked for: a tick
    // gives it the total area, whichever way the page was reached.
    return !(kSlot[spalte] == kSlotBS && m_bBinderFest);
}

void CDialogAbzug2::OnCheck(int spalte)
{
    const bool an = m_pCheck[spalte]->isChecked();
    SetEditable(m_pFlaeche[spalte], an && IsGefragt(spalte));
    // Example: with a total of 6000.00, ticking Deckschicht puts 6000.00 into its field and
    // unticking empties it; under the built-in ZTV Asphalt the binder field gets the text but
    // stays read-only.
    m_pFlaeche[spalte]->setText(an ? m_pGesamt->text() : QString());
    emit completeChanged();
}

void CDialogAbzug2::OnGesamtflaeche()
{
    // An empty total is left as it is, with no normalising and no copying into the layer fields.
    if (m_pGesamt->text().trimmed().isEmpty())
        return;
    // A text that is no area stays as typed, for "Weiter" to refuse by name.
    const Eingabezahl gelesen = LeseDezimal(m_pGesamt->text(), QString(), kFlaeche, 2);
    if (!gelesen.Gelesen())
        return;
    // A zero or negative total is undone to the last accepted text.
    if (!gelesen.genau.IsPositiv()) {
        m_pGesamt->setText(m_strGesamt);
        return;
    }
    const QString text = gelesen.genau.Text();
    for (int c = 0; c < kSpalten; ++c) {
        // Only fields still equal to the previous total follow it: with 6000.00 as the total, a
        // ticked field showing 6000.00 takes the new text, while one changed by hand to 5800.00
        // keeps its value.
        if (m_pCheck[c]->isChecked() && m_pFlaeche[c]->text() == m_strGesamt)
            m_pFlaeche[c]->setText(text);
    }
    // The new text becomes the base for the next comparison and for the next undo.
    m_strGesamt = text;
    m_pGesamt->setText(text);
}

void CDialogAbzug2::OnFlaeche()
{
    for (QLineEdit* flaeche : m_pFlaeche) {
        // As with the prices on page 1, all five fields are normalised, and only a changed text is
        // set back.
        const QString text = ZahlFeldText(flaeche->text(), kFlaeche, 2);
        if (text != flaeche->text())
            flaeche->setText(text);
    }
}

QString CDialogAbzug2::Fehlt() const
{
    // Collects the ticked layers that have no area; having no tick at all gets its own message.
    QStringList leer;
    bool einer = false;
    for (int c = 0; c < kSpalten; ++c) {
        if (!m_pCheck[c]->isChecked())
            continue;
        einer = true;
        if (m_pFlaeche[c]->text().trimmed().isEmpty())
            leer << QString::fromUtf8(kKoepfe[c]);
    }
    if (!einer)
        return QStringLiteral("Es muss mindestens eine Schicht aktiviert sein!");
    if (leer.isEmpty())
        return QString();
    if (leer.size() == 1)
        return QStringLiteral("Geben Sie bitte die Gesamtfläche für %1 ein.").arg(leer[0]);
    // Example: empty Tragschicht 1, Binderschicht and Decke give "Tragschicht 1, Binderschicht und
    // Decke".
    const QString letzte = leer.takeLast();
    return QStringLiteral("Geben Sie bitte die Gesamtflächen für %1 und %2 ein.")
        .arg(leer.join(QStringLiteral(", ")), letzte);
}

void CDialogAbzug2::ZeigeHinweis()
{
    const QString text = Fehlt();
    m_pHinweis->setText(text);
    m_pHinweis->setVisible(!text.isEmpty());
}

bool CDialogAbzug2::isComplete() const
{
    return Fehlt().isEmpty();
}

bool CDialogAbzug2::Verlassen()
{
    // Both normalisers run first, so the texts taken are the same as those a finished edit would
    // leave.
    OnGesamtflaeche();
    OnFlaeche();
    CDb& db = m_daten.m_db;
    CAbzugsberechnung& abzug = m_daten.m_a.m_Abzug;
    const int abgelehnt =
        TakeAbzugFlaechen(abzug, m_pGesamt->text(),
                          {m_pFlaeche[0]->text(), m_pFlaeche[1]->text(), m_pFlaeche[2]->text(),
                           m_pFlaeche[3]->text(), m_pFlaeche[4]->text()});
    if (abgelehnt >= 0) {
        (abgelehnt == 0 ? m_pGesamt : m_pFlaeche[abgelehnt - 1])->setFocus();
        return false;
    }
    bool einer = false;
    for (int c = 0; c < kSpalten; ++c) {
        // Ticks are set only after all areas were taken, so a refused area leaves the record's
        // ticks as they were.
        abzug.m_bMittel[kSlot[c]] = m_pCheck[c]->isChecked();
        einer = einer || m_pCheck[c]->isChecked();
    }
    // StoreAbzugTogether groups the record update with the defaults write; a failed update returns
    // false before the defaults are touched.
    return StoreAbzugTogether(db, [&] {
        if (!db.UpdateAbzugsberechnung(abzug))
            return false;
        // Reachable by going back with no tick, since "Zurück" does not wait for isComplete; the
        // defaults then keep their ticks.
        if (!einer)
            return true;
        for (int c = 0; c < kSpalten; ++c) {
            // Disabled columns leave their default tick as it is stored.
            if (m_pCheck[c]->isEnabled())
                db.m_bMittel[kSlot[c]] = m_pCheck[c]->isChecked();
        }
        return db.WriteStandard();
    });
}

bool CDialogAbzug2::validatePage()
{
    if (!Verlassen())
        return false;
    // Runs after the store, so the partial-area rows are built from the stored areas and ticks;
    // going back with "Zurück" does not run it.
    m_daten.m_Model.Oeffne();
    return true;
}

int CDialogAbzug2::nextId() const
{
    // Page 3 is left out when AbzugTeilflaechen reports it as skipped, and "Weiter" then goes
    // straight to the result page.
    return m_daten.m_Teilflaechen.IsUebersprungen() ? CAbzugAssistent::kSeite4
                                                     : CAbzugAssistent::kSeite3;
}
