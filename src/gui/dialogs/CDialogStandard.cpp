/*
 * Builds the defaults dialog on top of the controls shared through CDialogDbStd and edits
 * m_Standard, a copy of db.m_Standard. The constructor creates the dialog's own widgets, lays them
 * out, connects the list choices, then fills every list and shows the copy. Filling comes before
 * ShowStandard, so ApplyZTVA and the enabling of the option radios see the stored entries already
 * selected. accept reads every control into a further copy and closes only after WriteStandard
 * succeeds; a refused Baulos area or a failed write leaves the dialog open with the entries
 * intact.
 */
#include "gui/dialogs/CDialogStandard.h"

#include "gui/app/CWaitCursor.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/controls/JCComboBox.h"
#include "gui/controls/Textfelder.h"
#include "core/db/CDb.h"
#include "core/db/tables/CTable_Ort.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "gui/dialogs/DialogWidgets.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/workitem/ZTVTVorgabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The currency id of "none".
constexpr int kKeineWaehrung = 255;

// Sets the Qt object name and hands back the same pointer, so each widget can be created, named
// and stored in one member initializer.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Members are built in declaration order, so m_Standard holds its copy of db.m_Standard before any
// widget exists; the widgets exist before BuildLayout places them.
CDialogStandard::CDialogStandard(CDb& db, const QString& dbFolder, QWidget* parent)
    : CDialogDbStd(db, parent)
    , m_Standard(db.m_Standard)
    , m_pWaehrung(Named(new JCComboBox(this), "comboWaehrung"))
    , m_pOrt(Named(new JCComboBox(this), "comboOrt"))
    , m_pAuswAG(Named(new QCheckBox(QStringLiteral("AG"), this), "checkAuswAG"))
    , m_pAuswAN(Named(new QCheckBox(QStringLiteral("AN"), this), "checkAuswAN"))
    , m_pAufmKopf(Named(new QCheckBox(QStringLiteral("Kopf"), this), "checkAufmKopf"))
    , m_pAufmAGAN(Named(new QCheckBox(QStringLiteral("AG/AN"), this), "checkAufmAGAN"))
    , m_pAusgleich{Named(new QRadioButton(QString::fromUtf8("der unmittelbar darüberliegenden\nSchicht"), this), "radioAusgleich1"),
                   Named(new QRadioButton(QString::fromUtf8("aller darüberliegender Schichten"), this), "radioAusgleichAlle")}
    , m_pTeilflaeche{Named(new QRadioButton(QStringLiteral("eingegeben"), this), "radioTeilflaecheEingegeben"),
                     Named(new QRadioButton(QStringLiteral("errechnet aus:"), this), "radioTeilflaecheErrechnet")}
    , m_pEP{Named(new QRadioButton(QStringLiteral("(Abr.Dicke / Solldicke) * summierter AEP"), this), "radioEPSumme"),
            Named(new QRadioButton(QStringLiteral("summierte EP der Einzelschichten"), this), "radioEPEinzel")}
    , m_pSpAuswertung(Named(new QComboBox(this), "comboSpAuswertung"))
{
    setWindowTitle(QStringLiteral("Standardwerte vorgeben"));
    // The item index itself is stored as SpAuswertung, so these four entries must keep their
    // order; index 2 is the one UpdateOptionControls checks.
    m_pSpAuswertung->addItems(
        {QStringLiteral("keine"), QStringLiteral("Schleswig-Holstein: Deckschicht maximal 4,8 cm"),
         QStringLiteral("Sachsen-Anhalt: Spezielle Behandlung der Einbau und Schichtdicke"),
         QStringLiteral("Autobahn GmbH: Spezielle Behandlung der Einbau und Schichtdicke")});
    BuildLayout(dbFolder);
    // activated fires only on a choice by the user, not on setCurrentIndex from code, so filling
    // the lists and ShowStandard trigger none of these slots.
    connect(m_pZTVA, &QComboBox::activated, this, &CDialogStandard::OnZTVAChosen);
    connect(m_pAN, &QComboBox::activated, this, &CDialogStandard::ShowAN);
    connect(m_pAG, &QComboBox::activated, this, &CDialogStandard::ShowAG);
    connect(m_pSpAuswertung, &QComboBox::activated, this, &CDialogStandard::UpdateOptionControls);
    // The cursor stays for filling and showing, both of which read the database.
    CWaitCursor wait;
    FillCombos();
    ShowStandard();
}

// A group box with an optional label over the two radios, stacked vertically; callers can append
// further widgets through box->layout(), as the partial-area box does.
QGroupBox* CDialogStandard::RadioPairBox(const QString& title, const QString& text,
                                         QRadioButton* a, QRadioButton* b)
{
    auto* box = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(box);
    // An empty text adds no label, as for the EP box.
    if (!text.isEmpty())
        layout->addWidget(new QLabel(text, box));
    layout->addWidget(a);
    layout->addWidget(b);
    return box;
}

// Stacks the address box, two equal columns, and a last row with the database folder and the
// buttons.
void CDialogStandard::BuildLayout(const QString& dbFolder)
{
    QLineEdit* folder = MakeDisplay(this, "editDbFolder");
    folder->setText(dbFolder);

    auto* ausgabe = new QGroupBox(QStringLiteral("Ausgabe"), this);
    auto* ausgabeGrid = new QGridLayout(ausgabe);
    ausgabeGrid->addWidget(new QLabel(QStringLiteral("Ortsbezeichnung"), ausgabe), 1, 0);
    ausgabeGrid->addWidget(m_pOrt, 1, 1, 1, 2);
    ausgabeGrid->addWidget(new QLabel(QStringLiteral("Auswertung ohne"), ausgabe), 2, 0);
    ausgabeGrid->addWidget(m_pAuswAG, 2, 1);
    ausgabeGrid->addWidget(m_pAuswAN, 2, 2);
    ausgabeGrid->addWidget(new QLabel(QString::fromUtf8("Aufmaßblatt ohne"), ausgabe), 3, 0);
    ausgabeGrid->addWidget(m_pAufmKopf, 3, 1);
    ausgabeGrid->addWidget(m_pAufmAGAN, 3, 2);

    QGroupBox* teilflaeche = RadioPairBox(
        QString::fromUtf8("zugeordnete Teilfläche"),
        QString::fromUtf8("Die einem Messpunkt zugeordnete\nTeilfläche wird"), m_pTeilflaeche[0],
        m_pTeilflaeche[1]);
    // Shows the quotient of total area over the number of measuring points beneath the "errechnet
    // aus:" radio, indented 24 pixels.
    auto* bruch = new QLabel(QString::fromUtf8("Gesamtfläche\nAnz. d. Messpkte"), teilflaeche);
    bruch->setIndent(24);
    teilflaeche->layout()->addWidget(bruch);

    auto* waehrung = new QHBoxLayout;
    waehrung->addWidget(new QLabel(QString::fromUtf8("Währung:"), this));
    waehrung->addWidget(m_pWaehrung, 1);
    auto* sp = new QVBoxLayout;
    sp->addWidget(new QLabel(QStringLiteral("Spezielle Auswertung:"), this));
    sp->addWidget(m_pSpAuswertung);

    auto* left = new QVBoxLayout;
    left->addWidget(VorschriftenBox());
    left->addWidget(MessgeraetBox());
    left->addWidget(BaulosBox());
    left->addWidget(OptionenBox());
    left->addLayout(sp);
    auto* right = new QVBoxLayout;
    right->addLayout(waehrung);
    right->addWidget(ausgabe);
    right->addWidget(RadioPairBox(QStringLiteral("Minderdicken-Ausgleich"),
                                  QStringLiteral("Ausgleich der Minderdicke einer Schicht\nmit der Mehrdicke"),
                                  m_pAusgleich[0], m_pAusgleich[1]));
    right->addWidget(teilflaeche);
    right->addWidget(RadioPairBox(QStringLiteral("Berechnung des EP für Schichtenpakete"), QString(),
                                  m_pEP[0], m_pEP[1]));
    right->addStretch();
    auto* columns = new QHBoxLayout;
    // Equal stretch factors give both columns the same share of the width.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* ort = new QHBoxLayout;
    ort->addWidget(new QLabel(QStringLiteral("Datenbank Speicherort:"), this));
    ort->addWidget(folder, 1);
    // The buttons beside the folder: the dialog fits a laptop screen.
    AddOkCancel(this, ort);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AdressenBox());
    layout->addLayout(columns);
    layout->addLayout(ort);
}

// The ids come from m_Standard; true for ZTVA, ZTVT and TPD adds an empty first entry (id -1), so
// a default can name none of them.
void CDialogStandard::FillCombos()
{
    const Standard_Data& s = m_Standard;
    FillAG(s.AG_ID);
    FillAN(s.AN_ID);
    FillQSNr(s.QSNr_ID);
    FillZTVA(true, s.ZTVA_ID);
    FillZTVT(true, s.ZTVT_ID);
    FillTPD(true, s.TPD_ID);
    FillMessmethode(s.Messmethode_ID);
    FillGeraetetyp(s.Geraetetyp_ID);
    FillWaehrung();
    FillOrt();
}

void CDialogStandard::FillWaehrung()
{
    // Blocks the list's signals while it is cleared and refilled.
    const QSignalBlocker quiet(m_pWaehrung);
    m_pWaehrung->clear();
    // On a database error the message is shown and the rows read so far stay; an id no entry
    // carries then leaves nothing selected, which accept reads as -1 and stores as kKeineWaehrung.
    try {
        CTable_Waehrung rows(m_pDb->m_db);
        rows.OpenDynaset();
        for (; !rows.IsEOF(); rows.MoveNext())
            m_pWaehrung->AddItem(rows.Waehrung, rows.Waehrungs_ID);
    } catch (const DaoException& e) {
        ShowDaoError(e);
    }
    SelectById(m_pWaehrung, m_Standard.Waehrungs_ID);
}

void CDialogStandard::FillOrt()
{
    const QSignalBlocker quiet(m_pOrt);
    m_pOrt->clear();
    // The empty entry with id -1 lets the default name no place.
    m_pOrt->AddItem(QString(), -1);
    try {
        CTable_Ort rows(m_pDb->m_db);
        rows.OpenDynaset();
        for (; !rows.IsEOF(); rows.MoveNext())
            m_pOrt->AddItem(rows.Ort, rows.Ort_ID);
    } catch (const DaoException& e) {
        ShowDaoError(e);
    }
    // Sorts before selecting; SelectById finds the entry by its id, so the new order does not
    // matter.
    SortEntries(m_pOrt);
    SelectById(m_pOrt, m_Standard.OrtAuswertung_ID);
}

void CDialogStandard::ShowStandard()
{
    const Standard_Data& s = m_Standard;
    // Rows are mapped to flags this way: Ausgleich_nur1Schicht true checks index 0,
    // Teilflaeche_berechnen true index 1, EP_berechnen true index 0; accept reads them back with
    // the same mapping.
    ShowBaulos({s.Grosses_Baulos, s.BaulosTyp, s.BaulosM2});
    m_pAusgleich[s.Ausgleich_nur1Schicht ? 0 : 1]->setChecked(true);
    m_pTeilflaeche[s.Teilflaeche_berechnen ? 1 : 0]->setChecked(true);
    m_pEP[s.EP_berechnen ? 0 : 1]->setChecked(true);
    m_pSpAuswertung->setCurrentIndex(s.SpAuswertung);
    m_pAuswAG->setChecked(s.Ausw_AG);
    m_pAuswAN->setChecked(s.Ausw_AN);
    // Aufm_AG holds the "Kopf" box and Aufm_AN the "AG/AN" box; accept uses the same pairing.
    m_pAufmKopf->setChecked(s.Aufm_AG);
    m_pAufmAGAN->setChecked(s.Aufm_AN);
    ShowOptions(s.Flags);
    // Runs after FillZTVT, so the list it may lock already holds the entries; a forced ZTVT
    // overwrites m_Standard.ZTVT_ID itself.
    ApplyZTVA(m_Standard.ZTVT_ID);
    // Comes last, so enabling follows the special evaluation just shown and the Baulos area
    // matches the Baulos shown.
    UpdateOptionControls();
}

void CDialogStandard::UpdateOptionControls()
{
    // The Sachsen-Anhalt evaluation fixes compensation, partial areas and
    // unit prices itself.
    const bool frei = m_pSpAuswertung->currentIndex() != 2;
    // With index 2 all six radios are disabled but keep their check marks, which accept still
    // reads and stores.
    for (const auto* pair : {&m_pAusgleich, &m_pTeilflaeche, &m_pEP}) {
        for (QRadioButton* radio : *pair)
            radio->setEnabled(frei);
    }
    UpdateBaulosArea();
}

void CDialogStandard::OnZTVAChosen()
{
    // Opening follows the work item's rule; a choice here the narrower one.
    LockZTVT(m_Standard.ZTVT_ID, ForcedZTVTOfEdition07(*m_pDb, SelectedId(m_pZTVA)));
}

void CDialogStandard::accept()
{
    // When the texts are refused the dialog stays open and nothing is read.
    if (!TexteSchreibbar(*this))
        return;
    // Reads into a copy, so m_Standard stays untouched when ReadBaulos refuses or the write fails.
    Standard_Data s = m_Standard;
    DDX_CBItemDataShort(true, m_pAG, s.AG_ID);
    DDX_CBItemDataShort(true, m_pAN, s.AN_ID);
    DDX_CBItemDataShort(true, m_pGeraetetyp, s.Geraetetyp_ID);
    DDX_CBItemDataShort(true, m_pMessmethode, s.Messmethode_ID);
    // An empty entry or no selection yields -1, which is stored as is.
    s.ZTVA_ID = static_cast<int16_t>(SelectedId(m_pZTVA));
    s.ZTVT_ID = static_cast<int16_t>(SelectedId(m_pZTVT));
    s.TPD_ID = static_cast<int16_t>(SelectedId(m_pTPD));
    s.QSNr_ID = static_cast<int16_t>(SelectedId(m_pQSNr));
    const int waehrung = SelectedId(m_pWaehrung);
    // The currency field is one byte: with nothing selected SelectedId gives -1, stored as 255.
    s.Waehrungs_ID = static_cast<uint8_t>(waehrung < 0 ? kKeineWaehrung : waehrung);
    s.OrtAuswertung_ID = static_cast<int16_t>(SelectedId(m_pOrt));
    CBaulos baulos;
    // A refused area was shown with the focus on it; returning keeps the dialog open and writes
    // nothing.
    if (!ReadBaulos(baulos))
        return;
    s.Grosses_Baulos = baulos.GrossesBaulos;
    s.BaulosTyp = baulos.BaulosTyp;
    s.BaulosM2 = baulos.BaulosM2;
    s.Ausgleich_nur1Schicht = m_pAusgleich[0]->isChecked();
    s.SpAuswertung = m_pSpAuswertung->currentIndex();
    s.Teilflaeche_berechnen = m_pTeilflaeche[1]->isChecked();
    s.EP_berechnen = m_pEP[0]->isChecked();
    s.Ausw_AG = m_pAuswAG->isChecked();
    s.Ausw_AN = m_pAuswAN->isChecked();
    s.Aufm_AG = m_pAufmKopf->isChecked();
    s.Aufm_AN = m_pAufmAGAN->isChecked();
    s.Flags = ReadOptions();
    bool written = false;
    {
        CWaitCursor wait;
        // The cursor's scope ends before any closing, so it never outlives the write.
        written = m_pDb->WriteStandard(s);
    }
    // A failed write has been shown; the entries stay for another try.
    if (written)
        QDialog::accept();
}
