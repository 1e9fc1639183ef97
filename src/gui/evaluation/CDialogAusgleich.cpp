/*
 * A dialog for the compensation of surplus and deficit thicknesses of a work item: five fixed
 * layer rows and two further layers, each with target, mean, surplus, deficit and billing
 * thickness, plus remarks, place, date and the compensation mode. The shown values come from
 * m_Ausgleich; in automatic mode Compute fills them and all fields are read-only, while by hand
 * the billing thicknesses, further layers and remarks open, and their edits write into m_Ausgleich
 * at once. accept reads the hand fields into the work item, stores it and reloads m_Ausgleich from
 * it; reject restores m_Ausgleich from the copy m_Vorher taken on construction.
 */
#include "gui/evaluation/CDialogAusgleich.h"

#include "core/db/CDb.h"
#include "core/evaluation/AusgleichHandwerte.h"
#include "core/model/Eingabezahl.h"
#include "gui/controls/CDatumEdit.h"
#include "gui/controls/Textfelder.h"
#include "gui/evaluation/EditState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The layer rows from the top, with the compensation slot each shows.
struct SchichtZeile
{
    // slot indexes m_Ausgleich.m_Schicht, label is the row heading, key ends the row's widget
    // names. The rows run from the surface layer down, the order TakeHandValues also uses.
    int slot;
    const char* label;
    const char* key;
};
constexpr SchichtZeile kSchichtZeilen[] = {
    {CAusgleich::kDeckschicht, "Deckschicht", "Deckschicht"},
    {CAusgleich::kBinderschicht, "Binderschicht", "Binderschicht"},
    {CAusgleich::kTragschicht2, "Tragschicht 2", "Tragschicht2"},
    {CAusgleich::kTragschicht1, "Tragschicht 1", "Tragschicht1"},
    {CAusgleich::kFundationsschicht, "Fundationsschicht", "Fundationsschicht"},
};

// A thickness above 0 with two digits, otherwise empty.
QString Cm(const Dezimal& value)
{
    // A zero or negative value shows as blank, so no surplus or deficit leaves its field empty.
    return value.IsPositiv() ? value.Text(2) : QString();
}

Dezimal Number(const QLineEdit* edit)
{
    // Reads the field as shown; used to test the minimum thicknesses against the displayed billing
    // thicknesses.
    return Dezimal::AusText(edit->text());
}

// The thickness a hand field holds (blank: none), exactly with two digits;
// nothing for a text that OK refuses by name, which stays as typed.
std::optional<Dezimal> Dicke(const QLineEdit* edit)
{
    // A blank field is accepted as a default-constructed Dezimal, so clearing a field is allowed
    // rather than refused.
    if (edit->text().trimmed().isEmpty())
        return Dezimal();
    const Eingabezahl gelesen = LeseDezimal(edit->text(), QString(), kSchichtdicke, 2);
    if (!gelesen.Gelesen())
        return std::nullopt;
    return gelesen.genau;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, int width)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(width);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

// m_Vorher copies the compensation before anything below changes it, so reject can undo every
// change. BuildLayout comes first because everything after it fills widgets.
CDialogAusgleich::CDialogAusgleich(CDb& db, CAusgleich& ausgleich, const CBauleistung& bauleistung,
                                   QWidget* parent)
    : QDialog(parent), m_db(db), m_Ausgleich(ausgleich), m_Vorher(ausgleich),
      m_Bauleistung(bauleistung)
{
    setWindowTitle(QStringLiteral("Mehr-, Minderdicken Ausgleichsberechnung"));
    BuildLayout();

    const CBauleistung& b = m_Bauleistung;
    const QString mischgut[kSchichten] = {b.GetDeckschichtName(), b.GetBinderschichtName(),
                                          b.GetTragschicht2Material(), b.GetTragschicht1Material(),
                                          b.GetFundschichtText()};
    for (int r = 0; r < kSchichten; ++r)
        m_Schichten[r].name->setText(mischgut[r]);

    m_Ausgleich.ComputeDifferences();
    m_Ausgleich.LoadFromBauleistung(m_db);
    m_pAutomatisch->setChecked(b.autom_Berechnung);
    // LSA always compensates over all layers.
    m_pNurEineSchicht->setEnabled(!b.IsLSA());
    const bool nurEine = b.Ausgleich_nur1Schicht && !b.IsLSA();
    (nurEine ? m_pNurEineSchicht : m_pAlleSchichten)->setChecked(true);
    // By hand the stored billing thicknesses, further layers and remarks
    // stay as they are; only the automatic mode computes on opening.
    if (b.autom_Berechnung)
        Recalculate();
    else
        ShowValues();
    // Runs after the values are loaded because the layer fields' editability depends on
    // m_bVorhanden.
    UpdateControls();
}

// Every field starts read-only; UpdateControls later opens the ones that may be typed, while
// target, mean, surplus and deficit of the fixed layers stay read-only.
CDialogAusgleich::Zeile CDialogAusgleich::MakeZeile(const QString& key)
{
    Zeile z;
    z.name = MakeEdit(this, QStringLiteral("name") + key, 160);
    z.name->setAlignment(Qt::AlignLeft);
    z.soll = MakeEdit(this, QStringLiteral("soll") + key, 70);
    z.ist = MakeEdit(this, QStringLiteral("ist") + key, 70);
    z.mehr = MakeEdit(this, QStringLiteral("mehr") + key, 70);
    z.minder = MakeEdit(this, QStringLiteral("minder") + key, 70);
    z.ad = MakeEdit(this, QStringLiteral("ad") + key, 70);
    for (QLineEdit* edit : {z.name, z.soll, z.ist, z.mehr, z.minder, z.ad})
        SetEditable(edit, false);
    return z;
}

void CDialogAusgleich::BuildLayout()
{
    auto* tabelle = new QGridLayout;
    const char* koepfe[] = {"Schicht", "Sorte / Bezeichnung", "Solldicke [cm]", "Mittelwert [cm]",
                            "Mehrdicke (+) [cm]", "Minderdicke (-) [cm]", "Abrechnungsdicke [cm]"};
    for (int c = 0; c < 7; ++c) {
        auto* kopf = new QLabel(QString::fromUtf8(koepfe[c]), this);
        kopf->setAlignment(Qt::AlignCenter);
        tabelle->addWidget(kopf, 0, c);
    }
    // Captures tabelle and koepfe by reference, which is fine since it is only called within
    // BuildLayout. Field c goes to grid column c + 1 under heading koepfe[c + 1].
    auto addZeile = [&](int row, const QString& label, const Zeile& z) {
        tabelle->addWidget(new QLabel(label, this), row, 0);
        QLineEdit* const edits[] = {z.name, z.soll, z.ist, z.mehr, z.minder, z.ad};
        for (int c = 0; c < 6; ++c) {
            // Named by its row and column, as the table shows them.
            edits[c]->setAccessibleName(label + QStringLiteral(", ") + QString::fromUtf8(koepfe[c + 1]));
            tabelle->addWidget(edits[c], row, c + 1);
        }
    };
    for (int r = 0; r < kSchichten; ++r) {
        m_Schichten[r] = MakeZeile(QString::fromLatin1(kSchichtZeilen[r].key));
        addZeile(r + 1, QString::fromLatin1(kSchichtZeilen[r].label), m_Schichten[r]);
        // An accepted billing thickness is written straight into that layer's m_AD in m_Ausgleich.
        connect(m_Schichten[r].ad, &QLineEdit::editingFinished, this, [this, r] {
            OnAdEdited(m_Schichten[r].ad, m_Ausgleich.m_Schicht[kSchichtZeilen[r].slot].m_AD);
        });
    }
    m_OB1 = MakeZeile(QStringLiteral("OB1"));
    m_OB2 = MakeZeile(QStringLiteral("OB2"));
    addZeile(kSchichten + 1, QStringLiteral("weitere Schicht 1"), m_OB1);
    addZeile(kSchichten + 2, QStringLiteral("weitere Schicht 2"), m_OB2);
    ConnectZusatz(m_OB1, m_Ausgleich.m_OB1, m_Ausgleich.m_strNameOB1);
    ConnectZusatz(m_OB2, m_Ausgleich.m_OB2, m_Ausgleich.m_strNameOB2);

    auto* bemerkungen = new QGroupBox(QStringLiteral("Bemerkungen"), this);
    auto* bemerkungenLayout = new QGridLayout(bemerkungen);
    for (int i = 0; i < CAusgleich::kMaxTexte; ++i) {
        m_Bemerkungen[i] = new QLineEdit(bemerkungen);
        m_Bemerkungen[i]->setObjectName(QStringLiteral("bemerkung%1").arg(i + 1));
        m_Bemerkungen[i]->setAccessibleName(QStringLiteral("Bemerkungen, Zeile %1").arg(i + 1));
        m_Bemerkungen[i]->setMinimumWidth(500);
        // Lines fill a column of six before the next one starts: i = 7 goes to row 1, column 1.
        bemerkungenLayout->addWidget(m_Bemerkungen[i], i % 6, i / 6);
    }

    auto* ausgleich = new QGroupBox(QStringLiteral("Ausgleich einer Minderdicke"), this);
    m_pNurEineSchicht = new QRadioButton(QStringLiteral("nur durch die Schicht direkt darüber"), ausgleich);
    m_pAlleSchichten = new QRadioButton(QStringLiteral("durch alle Schichten darüber"), ausgleich);
    m_pNurEineSchicht->setObjectName(QStringLiteral("nurEineSchicht"));
    m_pAlleSchichten->setObjectName(QStringLiteral("alleSchichten"));
    auto* ausgleichLayout = new QVBoxLayout(ausgleich);
    ausgleichLayout->addWidget(m_pNurEineSchicht);
    ausgleichLayout->addWidget(m_pAlleSchichten);
    m_pAutomatisch = new QCheckBox(QStringLiteral("Automatisch berechnen"), this);
    m_pAutomatisch->setObjectName(QStringLiteral("automatisch"));

    m_pOrt = new QLineEdit(this);
    m_pOrt->setObjectName(QStringLiteral("ort"));
    m_pOrt->setMinimumWidth(200);
    m_pDatum = new CDatumEdit(this);
    m_pDatum->setObjectName(QStringLiteral("datum"));
    auto* ortDatum = new QGridLayout;
    auto* ortLabel = new QLabel(QStringLiteral("Ort"), this);
    ortLabel->setBuddy(m_pOrt);
    auto* datumLabel = new QLabel(QStringLiteral("Datum"), this);
    datumLabel->setBuddy(m_pDatum);
    ortDatum->addWidget(ortLabel, 0, 0);
    ortDatum->addWidget(m_pOrt, 0, 1);
    ortDatum->addWidget(datumLabel, 1, 0);
    ortDatum->addWidget(m_pDatum, 1, 1, Qt::AlignLeft);

    auto* neu = new QPushButton(QStringLiteral("Neu berechnen"), this);
    auto* vorschau = new QPushButton(QStringLiteral("Druckvorschau"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    neu->setObjectName(QStringLiteral("neuBerechnen"));
    vorschau->setObjectName(QStringLiteral("druckvorschau"));
    ok->setObjectName(QStringLiteral("ok"));
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    ok->setDefault(true);
    for (QPushButton* button : {neu, vorschau, ok, abbrechen})
        button->setAutoDefault(button == ok);
    connect(neu, &QPushButton::clicked, this, &CDialogAusgleich::Recalculate);
    // m_bVorschau is set before accept so it is already true once the dialog closes; if accept
    // refused and the dialog stayed open, the flag is reset.
    connect(vorschau, &QPushButton::clicked, this, [this] {
        m_bVorschau = true;
        accept();
        if (result() != Accepted)
            m_bVorschau = false;
    });
    connect(ok, &QPushButton::clicked, this, &CDialogAusgleich::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CDialogAusgleich::reject);
    // Switching to automatic recomputes at once; switching to hand entry keeps the shown values
    // and only unlocks the fields.
    connect(m_pAutomatisch, &QCheckBox::clicked, this, [this] {
        UpdateControls();
        if (m_pAutomatisch->isChecked())
            Recalculate();
    });
    for (QRadioButton* radio : {m_pNurEineSchicht, m_pAlleSchichten}) {
        // A change of mode recomputes only in automatic mode; by hand the shown values stay.
        connect(radio, &QRadioButton::clicked, this, [this] {
            if (m_pAutomatisch->isChecked())
                Recalculate();
        });
    }

    auto* unten = new QHBoxLayout;
    unten->addLayout(ortDatum);
    unten->addWidget(ausgleich);
    unten->addWidget(m_pAutomatisch);
    unten->addStretch();
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* button : {ok, abbrechen, neu, vorschau})
        knoepfe->addWidget(button);
    unten->addLayout(knoepfe);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tabelle);
    layout->addWidget(bemerkungen);
    layout->addLayout(unten);
}

// z is captured by value, a copy of the row's widget pointers; zusatz and name are the referenced
// members the edits write to. A finished edit of either target or mean recomputes the whole row
// through OnZusatzEdited.
void CDialogAusgleich::ConnectZusatz(const Zeile& z, AusgleichZusatz& zusatz, QString& name)
{
    connect(z.ad, &QLineEdit::editingFinished, this, [this, z, &zusatz] { OnAdEdited(z.ad, zusatz.m_AD); });
    for (QLineEdit* edit : {z.soll, z.ist}) {
        connect(edit, &QLineEdit::editingFinished, this,
                [this, z, &zusatz] { OnZusatzEdited(z, zusatz); });
    }
    connect(z.name, &QLineEdit::editingFinished, this, [z, &name] {
        if (!z.name->isReadOnly())
            name = z.name->text();
    });
}

bool CDialogAusgleich::IsNurEineSchicht() const
{
    return m_pNurEineSchicht->isChecked();
}

// Computes with the mode chosen now, then shows it; used by "Neu berechnen" and by the automatic
// mode.
void CDialogAusgleich::Recalculate()
{
    m_Ausgleich.Compute(IsNurEineSchicht());
    ShowValues();
}

void CDialogAusgleich::ShowValues()
{
    for (int r = 0; r < kSchichten; ++r) {
        const AusgleichSchicht& s = m_Ausgleich.m_Schicht[kSchichtZeilen[r].slot];
        const Zeile& z = m_Schichten[r];
        const bool da = s.m_bVorhanden;
        // Absent layers show blank rows; target is shown with one digit, the mean with two.
        z.soll->setText(da ? s.m_SD.Text(1) : QString());
        z.ist->setText(da ? s.m_Ist.Text(2) : QString());
        z.mehr->setText(da ? Cm(s.m_Mehr) : QString());
        z.minder->setText(da ? Cm(s.m_Minder) : QString());
        z.ad->setText(da ? Cm(s.m_AD) : QString());
    }
    // The lines are tested on the billing thicknesses as shown; a line is
    // added once, however often the values are shown.
    const QStringList mindest =
        MindestdickenTexte(m_Bauleistung, Number(m_Schichten[0].ad), Number(m_Schichten[1].ad),
                           Number(m_Schichten[2].ad), Number(m_Schichten[3].ad));
    for (const QString& text : mindest) {
        if (!m_Ausgleich.m_strText.contains(text))
            m_Ausgleich.AddText(text);
    }
    ShowZusatz(m_OB1, m_Ausgleich.m_OB1, m_Ausgleich.m_strNameOB1);
    ShowZusatz(m_OB2, m_Ausgleich.m_OB2, m_Ausgleich.m_strNameOB2);
    for (int i = 0; i < CAusgleich::kMaxTexte; ++i) {
        // value(i) gives an empty string past the list's end, so unused remark fields are cleared.
        m_Bemerkungen[i]->setText(m_Ausgleich.m_strText.value(i));
        m_Bemerkungen[i]->setCursorPosition(0); // a long line shows its start
    }
    m_pOrt->setText(m_Ausgleich.m_strOrt);
    // A stored date of 0 leaves the date field as it is.
    if (m_Ausgleich.m_nDatum != 0)
        m_pDatum->SetSeconds(m_Ausgleich.m_nDatum);
}

void CDialogAusgleich::ShowZusatz(const Zeile& zeile, const AusgleichZusatz& zusatz,
                                  const QString& name)
{
    zeile.name->setText(name);
    zeile.soll->setText(Cm(zusatz.m_Soll));
    zeile.ist->setText(Cm(zusatz.m_Ist));
    zeile.mehr->setText(Cm(zusatz.m_Mehr));
    zeile.minder->setText(Cm(zusatz.m_Minder));
    zeile.ad->setText(Cm(zusatz.m_AD));
}

void CDialogAusgleich::UpdateControls()
{
    // Automatic mode locks everything here; by hand remarks, the further layers' name, target,
    // mean and billing thickness open, and a fixed layer's billing thickness only when the layer
    // exists. The further layers' surplus and deficit are never typed; OnZusatzEdited computes
    // them.
    const bool vonHand = !m_pAutomatisch->isChecked();
    for (QLineEdit* edit : m_Bemerkungen)
        SetEditable(edit, vonHand);
    for (const Zeile* z : {&m_OB1, &m_OB2}) {
        for (QLineEdit* edit : {z->name, z->soll, z->ist, z->ad})
            SetEditable(edit, vonHand);
    }
    for (int r = 0; r < kSchichten; ++r) {
        const bool da = m_Ausgleich.m_Schicht[kSchichtZeilen[r].slot].m_bVorhanden;
        SetEditable(m_Schichten[r].ad, vonHand && da);
    }
}

void CDialogAusgleich::OnAdEdited(QLineEdit* edit, Dezimal& ad)
{
    // A read-only field is not taken back, so a shown value cannot overwrite the state.
    if (edit->isReadOnly())
        return;
    const std::optional<Dezimal> wert = Dicke(edit);
    // A refused text leaves ad unchanged and stays as typed, so TakeHandValues can refuse it on OK
    // and focus the field.
    if (!wert)
        return;
    ad = *wert;
    // Shown again in the stored form; a value of 0 or less turns the field blank.
    edit->setText(Cm(ad));
}

void CDialogAusgleich::OnZusatzEdited(const Zeile& zeile, AusgleichZusatz& zusatz)
{
    if (zeile.soll->isReadOnly())
        return;
    const std::optional<Dezimal> soll = Dicke(zeile.soll);
    const std::optional<Dezimal> ist = Dicke(zeile.ist);
    // Both thicknesses must read before either is taken, so a row is never half updated; the
    // billing thickness is left alone.
    if (!soll || !ist)
        return;
    zusatz.m_Soll = *soll;
    zusatz.m_Ist = *ist;
    zusatz.ComputeDifferences();
    zeile.soll->setText(Cm(zusatz.m_Soll));
    zeile.ist->setText(Cm(zusatz.m_Ist));
    zeile.mehr->setText(Cm(zusatz.m_Mehr));
    zeile.minder->setText(Cm(zusatz.m_Minder));
}

bool CDialogAusgleich::TakeHandValues()
{
    CBauleistung& b = m_Bauleistung;
    // The layer rows from the top, then the further layers: AusgleichFeld's order.
    QLineEdit* const felder[kAusgleichFelder] = {
        m_Schichten[0].ad, m_Schichten[1].ad, m_Schichten[2].ad, m_Schichten[3].ad,
        m_Schichten[4].ad, m_OB1.soll,        m_OB1.ist,         m_OB1.ad,
        m_OB2.soll,        m_OB2.ist,         m_OB2.ad};
    AusgleichTexte texte;
    for (int i = 0; i < kAusgleichFelder; ++i)
        texte[i] = felder[i]->text();
    const int abgelehnt = TakeAusgleichHandwerte(texte, b);
    if (abgelehnt >= 0) {
        felder[abgelehnt]->setFocus();
        return false;
    }
    // Names and remarks are copied only after all figures were accepted.
    b.Name_OB1 = m_OB1.name->text();
    b.Name_OB2 = m_OB2.name->text();
    QString* bemerk[] = {&b.AD_Bemerk1, &b.AD_Bemerk2, &b.AD_Bemerk3,  &b.AD_Bemerk4,
                         &b.AD_Bemerk5, &b.AD_Bemerk6, &b.AD_Bemerk7,  &b.AD_Bemerk8,
                         &b.AD_Bemerk9, &b.AD_Bemerk10, &b.AD_Bemerk11, &b.AD_Bemerk12};
    for (int i = 0; i < CAusgleich::kMaxTexte; ++i)
        *bemerk[i] = m_Bemerkungen[i]->text();
    return true;
}

void CDialogAusgleich::accept()
{
    if (!TexteSchreibbar(*this))
        return;
    // A date that cannot be read is not stored as any other.
    if (!m_pDatum->Check())
        return;
    CBauleistung& b = m_Bauleistung;
    const bool automatisch = m_pAutomatisch->isChecked();
    // Figures typed by hand are read before anything changes: a refused one
    // keeps the dialog with the focus on its field.
    if (!automatisch && !TakeHandValues())
        return;
    b.Ausgleich_nur1Schicht = IsNurEineSchicht();
    b.autom_Berechnung = automatisch;
    if (automatisch) {
        m_Ausgleich.Compute(IsNurEineSchicht());
        // In automatic mode the hand values in the work item are reset to 0 and the further
        // layers' names and all remarks cleared, since Compute supplies the values.
        b.AD_Tragschicht = b.AD_Tragschicht2 = b.AD_Fundchicht = 0;
        b.AD_Abi1 = b.AD_Abi2 = b.AD_Deckschicht = 0;
        b.AD_OB1 = b.AD_OB2 = b.Soll_OB1 = b.Soll_OB2 = b.Ist_OB1 = b.Ist_OB2 = 0;
        for (QString* text : {&b.Name_OB1, &b.Name_OB2, &b.AD_Bemerk1, &b.AD_Bemerk2,
                              &b.AD_Bemerk3, &b.AD_Bemerk4, &b.AD_Bemerk5, &b.AD_Bemerk6,
                              &b.AD_Bemerk7, &b.AD_Bemerk8, &b.AD_Bemerk9, &b.AD_Bemerk10,
                              &b.AD_Bemerk11, &b.AD_Bemerk12}) {
            text->clear();
        }
    }
    // One place and date for the evaluation's sheets: the billing-thickness
    // sheet is signed where and when the evaluation sheet is.
    b.AD_Ort = b.Auswertungsort = m_pOrt->text();
    b.AD_Datum = b.Auswertungsdatum = m_pDatum->GetSeconds();
    // The work item must be stored before the compensation is taken from it;
    // a failure (shown) leaves the dialog open with what was entered.
    if (!m_db.UpdateBauleistung(b))
        return;
    // Reloaded from the stored work item so m_Ausgleich matches what is in the database.
    m_Ausgleich.LoadFromBauleistung(m_db);
    QDialog::accept();
}

void CDialogAusgleich::reject()
{
    // Undoes every change made while open, including those by OnAdEdited, OnZusatzEdited, Compute
    // and the remarks added by ShowValues; nothing is stored.
    m_Ausgleich = m_Vorher;
    QDialog::reject();
}
