/*
 * Builds the widgets shared by the defaults and work-item dialogs. These are the address combos
 * with their two display lines, the regulation, device and method combos, the lot-size radios with
 * an area field, and four option check boxes. The box builders place them, and the Fill methods
 * load a combo and select an id. ShowBaulos and ReadBaulos, ShowOptions and ReadOptions move
 * values between widgets and records. ReadBaulos returns the shown lot unchanged when neither the
 * radio nor the area text was touched.
 */
#include "gui/dialogs/CDialogDbStd.h"

#include "gui/controls/JCComboBox.h"
#include "core/db/CDb.h"
#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "core/db/tables/CTable_QSNr.h"
#include "core/db/tables/CTable_TPD.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "gui/dialogs/DialogWidgets.h"
#include "core/workitem/ZTVTVorgabe.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/MessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

JCComboBox* Combo(QWidget* parent, const char* name)
{
    auto* combo = new JCComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

// "Vorschrift (Fassung X)", or the name alone without an edition.
QString RegulationText(const QString& vorschrift, const QString& fassung)
{
    // Example: Vorschrift A and Fassung 2 give "A (Fassung 2)"; an empty Fassung gives "A".
    return fassung.isEmpty() ? vorschrift
                             : vorschrift + QStringLiteral(" (Fassung ") + fassung + QLatin1Char(')');
}

// Fills the list with one entry per row in table order; an engine failure
// is shown and leaves the rows read so far.
template <class Table, class Entry>
void FillRows(CDb& db, JCComboBox* combo, bool leer, Entry entry)
{
    // Signals stay off while the list is cleared and refilled, so listeners see no selection
    // changes mid-fill.
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (leer)
        combo->AddItem(QString(), -1);
    try {
        Table rows(db.m_db);
        rows.OpenDynaset();
        for (; !rows.IsEOF(); rows.MoveNext())
            entry(rows, *combo);
    } catch (const DaoException& e) {
        ShowDaoError(e);
    }
}

void Select(JCComboBox* combo, int id, bool sorted)
{
    const QSignalBlocker quiet(combo);
    if (sorted)
        SortEntries(combo);
    SelectById(combo, id);
}

} // namespace

CDialogDbStd::CDialogDbStd(CDb& db, QWidget* parent)
    : CDialogDb0(db, parent)
    , m_pAN(Combo(this, "comboAN"))
    , m_pAN2(MakeDisplay(this, "editAN2"))
    , m_pAN3(MakeDisplay(this, "editAN3"))
    , m_pAG(Combo(this, "comboAG"))
    , m_pAG2(MakeDisplay(this, "editAG2"))
    , m_pAG3(MakeDisplay(this, "editAG3"))
    , m_pZTVA(Combo(this, "comboZTVA"))
    , m_pZTVT(Combo(this, "comboZTVT"))
    , m_pTPD(Combo(this, "comboTPD"))
    , m_pQSNr(Combo(this, "comboQSNr"))
    , m_pGeraetetyp(Combo(this, "comboGeraetetyp"))
    , m_pMessmethode(Combo(this, "comboMessmethode"))
    , m_pBaulos{new QRadioButton(QString::fromUtf8("<= 6000 m²"), this),
                new QRadioButton(QString::fromUtf8(">   6000 m²"), this),
                new QRadioButton(QStringLiteral("ca."), this)}
    , m_pBaulosM2(MakeEdit(this, "editBaulosM2"))
    , m_pOptionen{new QCheckBox(QString::fromUtf8("Kommunale Straßen mit Randbefestigungen über 1.000 m²"), this),
                  new QCheckBox(QString::fromUtf8("Asphaltdeckschichten mit mehr als 50 kg/m²"), this),
                  new QCheckBox(QString::fromUtf8("Asphaltdeckschichten bis zu 50 kg/m²"), this),
                  new QCheckBox(QStringLiteral("Zweistufiger Aufbau, 1. Baustufe"), this)}
{
    // The names follow the radio order, and index 2, the approximate size, is the one that enables
    // the area field.
    const char* baulosNames[] = {"radioBaulosKlein", "radioBaulosGross", "radioBaulosCa"};
    for (size_t i = 0; i < m_pBaulos.size(); ++i) {
        m_pBaulos[i]->setObjectName(QString::fromLatin1(baulosNames[i]));
        // Each click re-evaluates whether the area field is enabled.
        connect(m_pBaulos[i], &QRadioButton::clicked, this, &CDialogDbStd::UpdateBaulosArea);
    }
    // The area is rounded once to the decimal it keeps when it is left.
    connect(m_pBaulosM2, &QLineEdit::editingFinished, this,
            [this] { m_pBaulosM2->setText(CBaulos::M2FeldText(m_pBaulosM2->text())); });
    for (size_t i = 0; i < m_pOptionen.size(); ++i)
        m_pOptionen[i]->setObjectName(QStringLiteral("checkOption%1").arg(1 << i));
    // Feldname prefers the accessible name, so text-check messages can name the area field, which
    // has no buddy label.
    m_pBaulosM2->setAccessibleName(QString::fromUtf8("Größe der Baulose (m²)"));
}

QGroupBox* CDialogDbStd::AdressenBox()
{
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Auftragnehmer"), box), 0, 0);
    grid->addWidget(m_pAN, 1, 0);
    grid->addWidget(m_pAN2, 2, 0);
    grid->addWidget(m_pAN3, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Auftraggeber"), box), 0, 1);
    grid->addWidget(m_pAG, 1, 1);
    grid->addWidget(m_pAG2, 2, 1);
    grid->addWidget(m_pAG3, 3, 1);
    return box;
}

QGroupBox* CDialogDbStd::VorschriftenBox()
{
    auto* box = new QGroupBox(QStringLiteral("Vorschriften"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Auswertung"), box), 0, 0);
    grid->addWidget(m_pZTVA, 0, 1);
    grid->addWidget(m_pZTVT, 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Aufmaßblatt"), box), 2, 0);
    grid->addWidget(m_pTPD, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("QS-Nr."), box), 3, 0);
    grid->addWidget(m_pQSNr, 3, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QGroupBox* CDialogDbStd::MessgeraetBox()
{
    auto* box = new QGroupBox(QString::fromUtf8("Messgerät"), this);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(QString::fromUtf8("Gerätetyp, Gerätename, letze Kalibrierung"), box));
    layout->addWidget(m_pGeraetetyp);
    layout->addWidget(new QLabel(QStringLiteral("Messmethode"), box));
    layout->addWidget(m_pMessmethode);
    return box;
}

QGroupBox* CDialogDbStd::BaulosBox()
{
    auto* box = new QGroupBox(QString::fromUtf8("Größe der Baulose"), this);
    // The three sizes in one row, so the dialogs fit a laptop screen.
    auto* row = new QHBoxLayout(box);
    for (QRadioButton* baulos : m_pBaulos)
        row->addWidget(baulos);
    row->addWidget(m_pBaulosM2, 1);
    row->addWidget(new QLabel(QString::fromUtf8("m²"), box));
    return box;
}

QGroupBox* CDialogDbStd::OptionenBox()
{
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    for (QCheckBox* option : m_pOptionen)
        layout->addWidget(option);
    return box;
}

void CDialogDbStd::FillAN(int16_t id)
{
    // The rows come in id order; Select then re-sorts them with SortEntries and selects id.
    FillComboFromTable<CTable_AN>(*m_pDb, m_pAN);
    Select(m_pAN, id, true);
    // Reads the selection back, so the address lines match the combo even when id was not listed.
    ShowAN();
}

void CDialogDbStd::FillAG(int16_t id)
{
    FillComboFromTable<CTable_AG>(*m_pDb, m_pAG);
    Select(m_pAG, id, true);
    ShowAG();
}

void CDialogDbStd::ShowAN()
{
    // With no selection (negative id) the lines show what a fresh CAN holds.
    CAN an;
    const int id = SelectedId(m_pAN);
    if (id >= 0)
        m_pDb->GetAN(an, static_cast<int16_t>(id));
    m_pAN2->setText(an.AN2);
    m_pAN3->setText(an.AN3);
}

void CDialogDbStd::ShowAG()
{
    CAG ag;
    const int id = SelectedId(m_pAG);
    if (id >= 0)
        m_pDb->GetAG(ag, static_cast<int16_t>(id));
    m_pAG2->setText(ag.AG2);
    m_pAG3->setText(ag.AG3);
}

void CDialogDbStd::FillZTVA(bool leer, int id)
{
    FillRows<CTable_ZTVA>(*m_pDb, m_pZTVA, leer, [](const CTable_ZTVA& r, JCComboBox& c) {
        c.AddItem(RegulationText(r.Vorschrift, r.Fassung), r.ZTV_Asphalt_ID);
    });
    // Same pattern as the other regulation lists: text from RegulationText, id from
    // ZTV_Asphalt_ID.
    Select(m_pZTVA, id, true);
}

void CDialogDbStd::FillZTVT(bool leer, int id)
{
    FillRows<CTable_ZTVT>(*m_pDb, m_pZTVT, leer, [](const CTable_ZTVT& r, JCComboBox& c) {
        c.AddItem(RegulationText(r.Vorschrift, r.Fassung), r.ZTVT_ID);
    });
    Select(m_pZTVT, id, true);
}

void CDialogDbStd::FillTPD(bool leer, int id)
{
    FillRows<CTable_TPD>(*m_pDb, m_pTPD, leer, [](const CTable_TPD& r, JCComboBox& c) {
        c.AddItem(RegulationText(r.Vorschrift, r.Fassung), r.TPD_ID);
    });
    Select(m_pTPD, id, true);
}

void CDialogDbStd::FillQSNr(int id)
{
    // QS numbers get no empty first entry.
    FillRows<CTable_QSNr>(*m_pDb, m_pQSNr, false,
                          [](const CTable_QSNr& r, JCComboBox& c) { c.AddItem(r.QSNr, r.QSNr_ID); });
    Select(m_pQSNr, id, true);
}

void CDialogDbStd::FillGeraetetyp(int16_t id)
{
    // The base-class filler clears the box and lists the rows in id order; Select re-sorts them.
    FillComboGeraetetyp(*m_pDb, m_pGeraetetyp);
    Select(m_pGeraetetyp, id, true);
}

void CDialogDbStd::FillMessmethode(int16_t id)
{
    FillComboMessmethode(*m_pDb, m_pMessmethode);
    Select(m_pMessmethode, id, true);
}

void CDialogDbStd::ApplyZTVA(int16_t& ztvtId)
{
    // LockZTVT treats a negative result of ForcedZTVT as no forced ZTVT.
    LockZTVT(ztvtId, ForcedZTVT(*m_pDb, SelectedId(m_pZTVA)));
}

void CDialogDbStd::LockZTVT(int16_t& ztvtId, int forced)
{
    // A forced id overwrites the caller's ZTVT id and the selection without signals, and the combo
    // is disabled. A negative value only enables the combo again and keeps the current choice.
    if (forced >= 0) {
        ztvtId = static_cast<int16_t>(forced);
        const QSignalBlocker quiet(m_pZTVT);
        SelectById(m_pZTVT, forced);
    }
    m_pZTVT->setEnabled(forced < 0);
}

void CDialogDbStd::ShowBaulos(const CBaulos& baulos)
{
    // Remembers the shown lot and its area text, so ReadBaulos can tell whether the user changed
    // anything.
    m_baulosShown = baulos;
    m_strBaulosM2Shown = baulos.GetM2Text();
    // GetRadioIndex must lie in 0 to 2; it indexes the three radios without a range check.
    m_pBaulos[static_cast<size_t>(baulos.GetRadioIndex())]->setChecked(true);
    m_pBaulosM2->setText(m_strBaulosM2Shown);
    // setChecked emits no clicked signal, so the area field's enabled state is set by hand.
    UpdateBaulosArea();
}

int CDialogDbStd::BaulosRadio() const
{
    for (size_t i = 0; i < m_pBaulos.size(); ++i) {
        if (m_pBaulos[i]->isChecked())
            return static_cast<int>(i);
    }
    // -1 while no radio is checked, as before the first ShowBaulos.
    return -1;
}

bool CDialogDbStd::ReadBaulos(CBaulos& baulos)
{
    const int radio = BaulosRadio();
    // With radio and text untouched, the stored lot is returned as is and is not read back from
    // its area text.
    if (radio == m_baulosShown.GetRadioIndex() && m_pBaulosM2->text() == m_strBaulosM2Shown) {
        baulos = m_baulosShown;
        return true;
    }
    CBaulos gelesen;
    QString meldung;
    // SetFromRadio judges radio and area text together; on failure its message is shown and the
    // focus goes to the area field.
    if (!gelesen.SetFromRadio(radio, m_pBaulosM2->text(), meldung)) {
        ShowMessage(meldung, MsgIcon::Exclamation);
        m_pBaulosM2->setFocus();
        return false;
    }
    baulos = gelesen;
    return true;
}

void CDialogDbStd::UpdateBaulosArea()
{
    // Only the third radio takes a typed area; the two fixed sizes disable the field.
    m_pBaulosM2->setEnabled(m_pBaulos[2]->isChecked());
}

void CDialogDbStd::ShowOptions(int32_t flags)
{
    for (size_t i = 0; i < m_pOptionen.size(); ++i)
        m_pOptionen[i]->setChecked((flags & (1 << i)) != 0);
}

int32_t CDialogDbStd::ReadOptions() const
{
    int32_t flags = 0;
    // The inverse of ShowOptions, limited to the four bits: 9 shown reads back as 9, but 16 reads
    // back as 0.
    for (size_t i = 0; i < m_pOptionen.size(); ++i) {
        if (m_pOptionen[i]->isChecked())
            flags |= 1 << i;
    }
    return flags;
}
