/*
 * Builds the unit-price page: for each of four layers a header, a material label and a price
 * field, plus a currency choice whose text feeds the unit label. initializePage reads the work
 * item and the stored deduction record again, and enables only the prices of layers that the work
 * item names. Verlassen normalises the texts and takes them into the record through
 * TakeAbzugPreise. It then updates the stored record, or adds it with defaults when none was
 * found.
 */
#include "gui/evaluation/CDialogAbzug1.h"

#include "gui/controls/JComboBox.h"
#include "core/db/CDb.h"
#include "core/evaluation/AbzugDaten.h"
#include "core/evaluation/CAuswertung.h"
#include "gui/evaluation/EditState.h"
#include "core/model/Eingabezahl.h"
#include "core/model/StringHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr const char* kKoepfe[] = {"Tragschicht 1", "Tragschicht 2", "Binderschicht", "Deckschicht"};
constexpr const char* kNamen[] = {"preisTS1", "preisTS2", "preisBS", "preisDS"};

} // namespace

CDialogAbzug1::CDialogAbzug1(AbzugAssistentDaten& daten, QWidget* parent)
    : CAbzugSeite(daten, parent), m_pEinheit(MakeValueField(this, QStringLiteral("einheit"))),
      m_pWaehrung(new JComboBox(this))
{
    setTitle(QStringLiteral("Abzugsberechnung - Einheitspreise"));
    m_pWaehrung->setObjectName(QStringLiteral("waehrung"));
    m_pEinheit->setMinimumWidth(150);
    FitToText(m_pEinheit);
    auto* tabelle = new QGridLayout;
    for (int c = 0; c < kSpalten; ++c) {
        auto* kopf = new QLabel(QString::fromUtf8(kKoepfe[c]), this);
        kopf->setAlignment(Qt::AlignCenter);
        m_pSorte[c] = new QLabel(this);
        m_pSorte[c]->setAlignment(Qt::AlignCenter);
        m_pPreis[c] = new QLineEdit(this);
        m_pPreis[c]->setObjectName(QString::fromLatin1(kNamen[c]));
        m_pPreis[c]->setAlignment(Qt::AlignRight);
        m_pPreis[c]->setMinimumWidth(90);
        FitToText(m_pPreis[c]);
        tabelle->addWidget(kopf, 0, c + 1);
        tabelle->addWidget(m_pSorte[c], 1, c + 1);
        tabelle->addWidget(m_pPreis[c], 2, c + 1);
        // Each keystroke checks isComplete again, so "Weiter" becomes usable once every present
        // layer has a price.
        connect(m_pPreis[c], &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
        // Leaving any price field rewrites all four fields in the number format, not only the one
        // that was left.
        connect(m_pPreis[c], &QLineEdit::editingFinished, this, &CDialogAbzug1::NormalisierePreise);
    }
    tabelle->addWidget(m_pEinheit, 2, 0);
    connect(m_pWaehrung, &QComboBox::currentIndexChanged, this, &CDialogAbzug1::OnWaehrung);

    auto* waehrung = new QHBoxLayout;
    waehrung->addWidget(new QLabel(QStringLiteral("Währung:"), this));
    waehrung->addWidget(m_pWaehrung);
    waehrung->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Geben Sie bitte die Angebots-Einheitspreise der einzelnen Schichten ein."), this));
    layout->addSpacing(12);
    layout->addLayout(tabelle);
    layout->addSpacing(12);
    layout->addLayout(waehrung);
    layout->addStretch();
}

void CDialogAbzug1::initializePage()
{
    CDb& db = m_daten.m_db;
    CAuswertung& a = m_daten.m_a;
    // The work item is read into a copy, so a failed read keeps the one already in memory.
    CBauleistung bauleistung = a.m_Bauleistung;
    if (db.GetBauleistung(bauleistung))
        a.m_Bauleistung = bauleistung;
    const CBauleistung& b = a.m_Bauleistung;
    // The record is reset before the read, so a record that is not found leaves a default one
    // carrying only the work item's ID; m_bNeu then marks it to be added.
    a.m_Abzug = CAbzugsberechnung();
    a.m_Abzug.Bauleistung_ID = b.Bauleistung_ID;
    m_bNeu = !db.GetAbzugsberechnung(a.m_Abzug);

    const QString sorten[kSpalten] = {b.GetTragschicht1Material(), b.GetTragschicht2Material(),
                                      b.GetBinderschichtName(), b.GetDeckschichtName()};
    const double preise[kSpalten] = {a.m_Abzug.AEP_TS, a.m_Abzug.AEP_TS2, a.m_Abzug.AEP_BS,
                                     a.m_Abzug.AEP_DS};
    for (int c = 0; c < kSpalten; ++c) {
        // A layer whose material or name text is empty has no price: its field is read-only and
        // blank, and isComplete does not wait for it.
        m_bVorhanden[c] = !sorten[c].isEmpty();
        m_pSorte[c]->setText(sorten[c]);
        SetEditable(m_pPreis[c], m_bVorhanden[c]);
        m_pPreis[c]->setText(m_bVorhanden[c] ? FormatPositive(preise[c], 2) : QString());
    }

    m_pWaehrung->clear();
    for (const CWaehrung& w : ReadWaehrungen(db))
        m_pWaehrung->AddItem(w.Waehrung, w.Waehrungs_ID);
    // findData gives -1 for an ID the list lacks; in that case, and for a new record, the default
    // currency is chosen, and that can itself be -1, which leaves nothing selected.
    const int gespeichert = m_pWaehrung->findData(static_cast<int>(a.m_Abzug.Waehrungs_ID));
    const int standard = m_pWaehrung->findData(static_cast<int>(db.m_Standard.Waehrungs_ID));
    m_pWaehrung->setCurrentIndex(!m_bNeu && gespeichert >= 0 ? gespeichert : standard);
    // Sets the unit label even when the index did not change and no signal came.
    OnWaehrung();
}

void CDialogAbzug1::OnWaehrung()
{
    m_pEinheit->setText(QStringLiteral("Einheitspreis [") + m_pWaehrung->currentText()
                        + QStringLiteral("/m²]"));
}

void CDialogAbzug1::NormalisierePreise()
{
    for (QLineEdit* preis : m_pPreis) {
        // Only a changed text is set back, so a field that is already in form is not touched.
        const QString text = ZahlFeldText(preis->text(), kNichtNegativ, 2);
        if (text != preis->text())
            preis->setText(text);
    }
}

bool CDialogAbzug1::isComplete() const
{
    for (int c = 0; c < kSpalten; ++c) {
        if (m_bVorhanden[c] && m_pPreis[c]->text().trimmed().isEmpty())
            return false;
    }
    return true;
}

bool CDialogAbzug1::Verlassen()
{
    NormalisierePreise();
    CDb& db = m_daten.m_db;
    CAuswertung& a = m_daten.m_a;
    CAbzugsberechnung& abzug = a.m_Abzug;
    // A non-negative result is the index of a refused price; that field gets the focus and the
    // page stays.
    const int abgelehnt = TakeAbzugPreise(abzug, {m_pPreis[0]->text(), m_pPreis[1]->text(),
                                                  m_pPreis[2]->text(), m_pPreis[3]->text()});
    if (abgelehnt >= 0) {
        m_pPreis[abgelehnt]->setFocus();
        return false;
    }
    // A negative value, meaning no currency is chosen, keeps whatever currency the record holds.
    const int waehrung = m_pWaehrung->GetCurSelData();
    if (waehrung >= 0)
        abzug.Waehrungs_ID = static_cast<uint8_t>(waehrung);
    if (!m_bNeu)
        return db.UpdateAbzugsberechnung(abzug);
    // A new record gets ApplyAbzugDefaults before it is first added; after a successful add m_bNeu
    // turns false, so a later leave updates the record instead of adding it again.
    ApplyAbzugDefaults(db, a, abzug);
    if (!db.AddAbzugsberechnung(abzug))
        return false;
    m_bNeu = false;
    return true;
}
