/*
 * Shows and edits a copy of a work-item record in the settings the main work-item dialog leaves
 * out. CDialogDbStd supplies the shared boxes, combos and fill helpers. This class adds the
 * counter-pole combo, the cost centre and five item-number fields, lays everything out, and fills
 * each control from the copy through ShowBauleistung. Choosing a ZTV Asphalt entry calls ApplyZTVA
 * with the record's ZTVT id. accept reads every control back into the copy, but only after the
 * text check and the Baulos values pass.
 */
#include "gui/workitem/CDialogBauleistungWeitereEinstellungen.h"

#include "gui/app/CWaitCursor.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/controls/JCComboBox.h"
#include "gui/controls/Textfelder.h"
#include "core/db/CDb.h"
#include "core/workitem/ZTVTVorgabe.h"
#include "gui/dialogs/DialogWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

CDialogBauleistungWeitereEinstellungen::CDialogBauleistungWeitereEinstellungen(
    CDb& db, const CBauleistung& bauleistung, QWidget* parent)
    : CDialogDbStd(db, parent)
    , m_Bauleistung(bauleistung)
    , m_pGegenpol(new JCComboBox(this))
    , m_pKostenstelle(MakeEdit(this, "editKostenstelle"))
    , m_pOZ{MakeEdit(this, "editOZ1"), MakeEdit(this, "editOZ2"), MakeEdit(this, "editOZ3"),
            MakeEdit(this, "editOZ4"), MakeEdit(this, "editOZ5")}
    , m_pOZLabel{}
{
    setWindowTitle(QStringLiteral("Weitere Einstellungen der Bauleistung"));
    m_pGegenpol->setObjectName(QStringLiteral("comboGegenpol"));
    const CBauleistung& b = m_Bauleistung;
    // Every printout puts OZ3 beside base course 1 and OZ4 beside base
    // course 2; the numbers are typed where they will be read.
    const QString names[] = {b.GetDeckschichtName(), b.GetBinderschichtName(),
                             b.GetTragschicht1Material(), b.GetTragschicht2Material(),
                             b.GetFundschichtText()};
    const char* labelNames[] = {"labelOZ1", "labelOZ2", "labelOZ3", "labelOZ4", "labelOZ5"};
    // Labels show the layer names from the record; where a name is empty the label stays blank and
    // the accessible name falls back to the number, e.g. "Ordnungszahl 3" for index 2.
    for (size_t i = 0; i < m_pOZLabel.size(); ++i) {
        m_pOZLabel[i] = new QLabel(names[i], this);
        m_pOZLabel[i]->setObjectName(QString::fromLatin1(labelNames[i]));
        // Named by the layer beside it, or by its number where there is none.
        m_pOZ[i]->setAccessibleName(names[i].isEmpty()
                                        ? QStringLiteral("Ordnungszahl %1").arg(i + 1)
                                        : QStringLiteral("Ordnungszahl (%1)").arg(names[i]));
    }
    BuildLayout();
    // activated is emitted only for a user's choice, so the filling in ShowBauleistung triggers
    // none of these handlers.
    connect(m_pZTVA, &QComboBox::activated, this,
            &CDialogBauleistungWeitereEinstellungen::OnZTVAChosen);
    connect(m_pAN, &QComboBox::activated, this, &CDialogBauleistungWeitereEinstellungen::ShowAN);
    connect(m_pAG, &QComboBox::activated, this, &CDialogBauleistungWeitereEinstellungen::ShowAG);
    // The wait cursor stays up while the controls are filled and goes when wait leaves scope at
    // the end of the constructor.
    CWaitCursor wait;
    ShowBauleistung();
}

void CDialogBauleistungWeitereEinstellungen::BuildLayout()
{
    auto* messgeraet = MessgeraetBox();
    auto* messgeraetLayout = static_cast<QVBoxLayout*>(messgeraet->layout());
    messgeraetLayout->addWidget(new QLabel(QStringLiteral("Gegenpol (alte Version)"), messgeraet));
    messgeraetLayout->addWidget(m_pGegenpol);

    auto* nummern = new QGroupBox(QStringLiteral("Ordnungszahl(en)"), this);
    auto* grid = new QGridLayout(nummern);
    // Top down as the layers lie: surface, binder, base course 2 (OZ4),
    // base course 1 (OZ3), foundation.
    const size_t rows[] = {0, 1, 3, 2, 4};
    // r counts grid rows while rows maps each grid row to an index into m_pOZ, so grid row 2 holds
    // m_pOZ[3], OZ4.
    int r = 0;
    for (size_t oz : rows) {
        grid->addWidget(m_pOZLabel[oz], r, 0);
        grid->addWidget(m_pOZ[oz], r, 1);
        ++r;
    }
    auto* kostenstelle = new QGridLayout;
    auto* kostenstelleLabel = new QLabel(QStringLiteral("Kostenstelle"), this);
    kostenstelleLabel->setBuddy(m_pKostenstelle);
    kostenstelle->addWidget(kostenstelleLabel, 0, 0);
    kostenstelle->addWidget(m_pKostenstelle, 1, 0);

    auto* left = new QVBoxLayout;
    left->addWidget(VorschriftenBox());
    left->addWidget(BaulosBox());
    left->addWidget(OptionenBox());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(messgeraet);
    right->addLayout(kostenstelle);
    right->addWidget(nummern);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AdressenBox());
    layout->addLayout(columns);
    AddOkCancel(this, layout);
    // Tab order runs down the left column, then the right, with the item numbers in their
    // on-screen order, OZ4 before OZ3.
    SetTabOrder({m_pAN, m_pAG, m_pZTVA, m_pZTVT, m_pTPD, m_pQSNr, m_pBaulos[0], m_pBaulos[1],
                 m_pBaulos[2], m_pBaulosM2, m_pOptionen[0], m_pOptionen[1], m_pOptionen[2],
                 m_pOptionen[3], m_pGeraetetyp, m_pMessmethode, m_pGegenpol, m_pKostenstelle,
                 m_pOZ[0], m_pOZ[1], m_pOZ[3], m_pOZ[2], m_pOZ[4]});
}

void CDialogBauleistungWeitereEinstellungen::ShowBauleistung()
{
    CBauleistung& b = m_Bauleistung;
    FillAG(b.Auftraggeber_ID);
    FillAN(b.Auftragnehmer_ID);
    FillZTVA(false, b.ZTV_Asphalt_ID);
    FillZTVT(false, b.ZTVT_ID);
    FillTPD(false, b.TPD_ID);
    FillGeraetetyp(b.Geraetetyp_ID);
    // The counter-pole combo is filled by a shared helper and selected with its signals blocked,
    // so the selection reaches no handler.
    FillComboGegenpol(*m_pDb, m_pGegenpol);
    {
        const QSignalBlocker quiet(m_pGegenpol);
        SelectById(m_pGegenpol, b.Gegenpol_ID);
    }
    FillMessmethode(b.Messmethode_ID);
    FillQSNr(b.QSNr_ID);
    m_pKostenstelle->setText(b.Kostenstelle);
    const QString* numbers[] = {&b.OZ1, &b.OZ2, &b.OZ3, &b.OZ4, &b.OZ5};
    for (size_t i = 0; i < m_pOZ.size(); ++i)
        m_pOZ[i]->setText(*numbers[i]);
    ShowBaulos(b.Baulos);
    ShowOptions(b.Flags);
    // Runs last, once every combo holds its value, with the same ZTVT id OnZTVAChosen passes.
    ApplyZTVA(b.ZTVT_ID);
}

void CDialogBauleistungWeitereEinstellungen::OnZTVAChosen()
{
    ApplyZTVA(m_Bauleistung.ZTVT_ID);
}

void CDialogBauleistungWeitereEinstellungen::accept()
{
    if (!TexteSchreibbar(*this))
        return;
    // The Baulos values go into a local first, so a refusal returns before any field of the copy
    // changes.
    CBaulos baulos;
    if (!ReadBaulos(baulos))
        return;
    CBauleistung& b = m_Bauleistung;
    DDX_CBItemDataShort(true, m_pAN, b.Auftragnehmer_ID);
    DDX_CBItemDataShort(true, m_pAG, b.Auftraggeber_ID);
    DDX_CBItemDataShort(true, m_pGeraetetyp, b.Geraetetyp_ID);
    DDX_CBItemDataShort(true, m_pGegenpol, b.Gegenpol_ID);
    DDX_CBItemDataShort(true, m_pMessmethode, b.Messmethode_ID);
    // ZTVT, TPD and QS number take the selected id cast to int16_t; ZTV Asphalt goes through
    // SetZTVAsphalt, which gets the database and the whole record.
    b.ZTVT_ID = static_cast<int16_t>(SelectedId(m_pZTVT));
    SetZTVAsphalt(*m_pDb, b, static_cast<int16_t>(SelectedId(m_pZTVA)));
    b.TPD_ID = static_cast<int16_t>(SelectedId(m_pTPD));
    b.QSNr_ID = static_cast<int16_t>(SelectedId(m_pQSNr));
    b.Kostenstelle = m_pKostenstelle->text();
    QString* numbers[] = {&b.OZ1, &b.OZ2, &b.OZ3, &b.OZ4, &b.OZ5};
    for (size_t i = 0; i < m_pOZ.size(); ++i)
        *numbers[i] = m_pOZ[i]->text();
    b.Baulos = baulos;
    // Bits above the lowest four are kept and the low four are replaced by ReadOptions, so Flags
    // 0x35 with options 0x2 becomes 0x32.
    b.Flags = (b.Flags & ~0xF) | ReadOptions();
    QDialog::accept();
}
