/*
 * The result page computes the deduction from m_daten.m_a and m_daten.m_Zeilen with AbzugRechner
 * each time the page is entered or the price choice changes, and fills a grid of value fields:
 * offered and billing prices, single-value sum, mean-value deduction and maximum for six layer
 * columns, plus the total under "Deckschicht". The radio pair writes EP_berechnen into m_Abzug and
 * recomputes at once; an LSA work item forces it false and disables the choice. CopyEinzelSummen
 * writes the single sums into m_Abzug, and Verlassen stores that record.
 */
#include "gui/evaluation/CDialogAbzug4.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugAuswertung.h"
#include "core/evaluation/CAuswertung.h"
#include "gui/evaluation/EditState.h"
#include "core/model/CWaehrung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Layer columns from the left and the slot of each.
constexpr int kSlot[] = {kSlotTS, kSlotTS2, kSlotBS, kSlotDS, kSlotDecke, kSlotGesamt};
constexpr const char* kKoepfe[] = {"Tragschicht 1", "Tragschicht 2", "Binderschicht",
                                   "Deckschicht",   "Decke",         "Decke + TS"};
constexpr const char* kNamen[] = {"TS1", "TS2", "BS", "DS", "Decke", "DeckeTS"};
// Six texts, five result rows and the sum row at index kZeilen; kZeilenNamen has only five because
// the sum row's one field is m_pSumme, named "summe".
constexpr const char* kZeilenTexte[] = {"Angebots-EP (AEP)", "Abrechnungs-EP (EP)",
                                        "1. Abzug Einzelwerte", "2. Abzug Mittelwert",
                                        "3. Maximum (1. oder 2.)", "4. Summe (aus 3.)"};
constexpr const char* kZeilenNamen[] = {"aep", "ep", "einzel", "mittel", "maximum"};
// The sum lands in grid column kSpalteDerSumme + 2 = 5, since columns 0 and 1 hold the row text
// and the currency.
constexpr int kSpalteDerSumme = 3; // under "Deckschicht"

QLineEdit* MakeErgebnis(QWidget* parent, const QString& name)
{
    QLineEdit* edit = MakeValueField(parent, name);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumWidth(90);
    FitToText(edit);
    return edit;
}

} // namespace

CDialogAbzug4::CDialogAbzug4(AbzugAssistentDaten& daten, QWidget* parent)
    : CAbzugSeite(daten, parent), m_pSumme(MakeErgebnis(this, QStringLiteral("summe"))),
      m_pAEP(new QRadioButton(QStringLiteral("(Abr.Dicke / Solldicke) * summierter AEP"), this)),
      m_pEP(new QRadioButton(QStringLiteral("summierte EP der Einzelschichten"), this))
{
    setTitle(QStringLiteral("Abzugsberechnung - Ergebnis"));
    m_pAEP->setObjectName(QStringLiteral("epAusAEP"));
    m_pEP->setObjectName(QStringLiteral("epSumme"));

    auto* tabelle = new QGridLayout;
    for (int c = 0; c < kSpalten; ++c) {
        auto* kopf = new QLabel(QString::fromUtf8(kKoepfe[c]), this);
        kopf->setAlignment(Qt::AlignCenter);
        tabelle->addWidget(kopf, 0, c + 2);
    }
    auto* preise = new QLabel(QStringLiteral("Einheitspreise"), this);
    QFont fett = preise->font();
    fett.setBold(true);
    preise->setFont(fett);
    tabelle->addWidget(preise, 1, 0);
    // z runs to kZeilen inclusive, six rows in all, hence m_pWaehrung's kZeilen + 1 labels. Rows z
    // = 0, 1 go to grid rows 2, 3 under "Einheitspreise" at row 1; z = 2..5 go to rows 5..8,
    // leaving row 4 empty as the gap sized below.
    for (int z = 0; z <= kZeilen; ++z) {
        // The two price rows under their heading, the results after a gap.
        const int row = z < 2 ? z + 2 : z + 3;
        tabelle->addWidget(new QLabel(QString::fromUtf8(kZeilenTexte[z]), this), row, 0);
        m_pWaehrung[z] = new QLabel(this);
        m_pWaehrung[z]->setObjectName(QStringLiteral("waehrung%1").arg(z + 1));
        tabelle->addWidget(m_pWaehrung[z], row, 1);
        if (z == kZeilen) {
            tabelle->addWidget(m_pSumme, row, kSpalteDerSumme + 2);
            continue;
        }
        for (int c = 0; c < kSpalten; ++c) {
            m_pWert[z][c] = MakeErgebnis(
                this, QLatin1String(kZeilenNamen[z]) + QLatin1String(kNamen[c]));
            tabelle->addWidget(m_pWert[z][c], row, c + 2);
        }
    }
    tabelle->setRowMinimumHeight(4, 12);

    auto* paket = new QGroupBox(QStringLiteral("Berechnung des EP für Schichtenpakete"), this);
    auto* paketLayout = new QVBoxLayout(paket);
    paketLayout->addWidget(m_pAEP);
    paketLayout->addWidget(m_pEP);
    // Both buttons end up in the same group box and are exclusive, so after a click on either
    // m_pAEP's state alone gives the choice.
    for (QRadioButton* radio : {m_pAEP, m_pEP}) {
        connect(radio, &QRadioButton::clicked, this, [this] {
            m_daten.m_a.m_Abzug.EP_berechnen = m_pAEP->isChecked();
            ShowResult();
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Die Berechnung führte\nzu folgenden Ergebnissen:"), this));
    layout->addSpacing(8);
    layout->addLayout(tabelle);
    layout->addSpacing(8);
    layout->addWidget(paket, 0, Qt::AlignLeft);
    layout->addStretch();
}

void CDialogAbzug4::initializePage()
{
    m_daten.m_db.m_bAbzugVorschau = false;
    CAbzugsberechnung& abzug = m_daten.m_a.m_Abzug;
    // LSA forms the package prices from the single prices, always.
    const bool lsa = m_daten.m_a.m_Bauleistung.IsLSA();
    if (lsa)
        abzug.EP_berechnen = false;
    m_pAEP->setEnabled(!lsa);
    m_pEP->setEnabled(!lsa);
    (abzug.EP_berechnen ? m_pAEP : m_pEP)->setChecked(true);
    ShowResult();
}

void CDialogAbzug4::ShowResult()
{
    CDb& db = m_daten.m_db;
    CAbzugsberechnung& abzug = m_daten.m_a.m_Abzug;
    CWaehrung waehrung;
    // The currency is looked up by the record's Waehrungs_ID, and all six labels show it in
    // brackets.
    waehrung.Waehrungs_ID = abzug.Waehrungs_ID;
    db.GetWaehrung(waehrung);
    for (QLabel* label : m_pWaehrung)
        label->setText(QLatin1Char('[') + waehrung.Waehrung + QLatin1Char(']'));

    // The computation must run before CopyEinzelSummen and the getters, which read what it left in
    // m_Rechner; rows 0..4 follow kZeilenTexte's order.
    ComputeAbzug(m_daten.m_a, m_daten.m_Zeilen, m_Rechner);
    m_Rechner.CopyEinzelSummen(abzug);
    const CEinheitsPreise& preise = m_Rechner.GetPreise();
    for (int c = 0; c < kSpalten; ++c) {
        const int slot = kSlot[c];
        m_pWert[0][c]->setText(preise.GetAEP(slot));
        m_pWert[1][c]->setText(preise.GetEP(slot));
        m_pWert[2][c]->setText(m_Rechner.GetEinzelSumme(slot));
        m_pWert[3][c]->setText(m_Rechner.GetMittel(slot).m_strAbzug);
        m_pWert[4][c]->setText(m_Rechner.GetMaximum(slot));
    }
    m_pSumme->setText(m_Rechner.GetGesamtabzug());
}

bool CDialogAbzug4::Verlassen()
{
    // The database result is returned as is.
    return m_daten.m_db.UpdateAbzugsberechnung(m_daten.m_a.m_Abzug);
}
