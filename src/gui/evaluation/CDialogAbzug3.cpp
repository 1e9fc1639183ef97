/*
 * The wizard's page of partial areas shows and edits the state held in m_daten.m_Teilflaechen: an
 * overall partial area that is either typed or computed, a choice of layers each with its own area
 * and point count, and the shared row model m_daten.m_Model in a table. Every click or finished
 * edit writes one value into that state and then calls Aktualisiere, which rereads every widget
 * from it and refreshes the model, so the widgets keep no state of their own. Leaving forward runs
 * PruefeZahlen, then Pruefe, then Verlassen; a refusal keeps the page and moves the focus to the
 * field or table cell at fault.
 */
#include "gui/evaluation/CDialogAbzug3.h"

#include "gui/evaluation/EditState.h"
#include "core/platform/MessageBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Layer columns from the left and the slot of each.
constexpr int kSlot[] = {kSlotTS, kSlotTS2, kSlotBS, kSlotDS, kSlotDecke, kSlotGesamt};
// Parallel to kSlot: column c has the heading kKoepfe[c], widget names ending in kNamen[c], and
// its data under slot kSlot[c]; all three hold six entries, matching kSpalten.
constexpr const char* kKoepfe[] = {"Tragschicht 1", "Tragschicht 2", "Binderschicht",
                                   "Deckschicht",   "Decke",         "Decke + TS"};
constexpr const char* kNamen[] = {"TS1", "TS2", "BS", "DS", "Decke", "DeckeTS"};

QLineEdit* MakeZahl(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(90);
    FitToText(edit);
    return edit;
}

// "Gesamtfläche" over "Anz. d. Messpkte", as a fraction.
QWidget* MakeBruch(QWidget* parent)
{
    auto* bruch = new QWidget(parent);
    auto* layout = new QVBoxLayout(bruch);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* linie = new QFrame(bruch);
    linie->setFrameShape(QFrame::HLine);
    layout->addWidget(new QLabel(QStringLiteral("Gesamtfläche"), bruch), 0, Qt::AlignHCenter);
    layout->addWidget(linie);
    layout->addWidget(new QLabel(QStringLiteral("Anz. d. Messpkte"), bruch), 0, Qt::AlignHCenter);
    return bruch;
}

} // namespace

// Widgets are only built here; they are filled by Aktualisiere on every initializePage. The
// buttons use clicked, which only the user fires, so the setChecked calls in Aktualisiere do not
// loop back into the state.
CDialogAbzug3::CDialogAbzug3(AbzugAssistentDaten& daten, QWidget* parent)
    : CAbzugSeite(daten, parent), m_pFlaeche(MakeZahl(this, QStringLiteral("flaeche"))),
      m_pEingegeben(new QRadioButton(QStringLiteral("eingegeben"), this)),
      m_pErrechnet(new QRadioButton(QStringLiteral("errechnet aus:"), this)),
      m_pTabelle(new QTableView(this))
{
    setTitle(QStringLiteral("Abzugsberechnung - zugehörige Teilflächen (Einzelwerte)"));
    m_pEingegeben->setObjectName(QStringLiteral("eingegeben"));
    m_pErrechnet->setObjectName(QStringLiteral("errechnet"));
    m_pTabelle->setObjectName(QStringLiteral("tabelle"));
    // editingFinished comes on Return or on losing focus; OnFlaeche drops it while the field is
    // read-only (computed mode).
    connect(m_pFlaeche, &QLineEdit::editingFinished, this, &CDialogAbzug3::OnFlaeche);
    connect(m_pEingegeben, &QRadioButton::clicked, this, [this] {
        m_daten.m_Teilflaechen.SetErrechnet(false);
        Aktualisiere();
    });
    connect(m_pErrechnet, &QRadioButton::clicked, this, [this] {
        m_daten.m_Teilflaechen.SetErrechnet(true);
        Aktualisiere();
    });

    auto* modus = new QGroupBox(QStringLiteral("zugeordnete Teilfläche wird"), this);
    auto* modusLayout = new QGridLayout(modus);
    modusLayout->addWidget(m_pEingegeben, 0, 0);
    modusLayout->addWidget(m_pErrechnet, 1, 0);
    modusLayout->addWidget(MakeBruch(modus), 1, 1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QStringLiteral("zug. Teilfläche [m²]"), this));
    oben->addWidget(m_pFlaeche);
    oben->addSpacing(24);
    oben->addWidget(modus);
    oben->addStretch();

    auto* schichten = new QGridLayout;
    schichten->addWidget(new QLabel(QStringLiteral("Auswahl d. Schichten"), this), 0, 0);
    schichten->addWidget(new QLabel(QStringLiteral("zug. Teilfläche [m²]"), this), 1, 0);
    schichten->addWidget(new QLabel(QStringLiteral("Anzahl Messpunkte"), this), 2, 0);
    for (int c = 0; c < kSpalten; ++c) {
        const QString name = QLatin1String(kNamen[c]);
        m_pCheck[c] = new QCheckBox(QString::fromUtf8(kKoepfe[c]), this);
        m_pCheck[c]->setObjectName(QStringLiteral("check") + name);
        m_pSlotFlaeche[c] = MakeZahl(this, QStringLiteral("slotFlaeche") + name);
        m_pAnzahl[c] = MakeZahl(this, QStringLiteral("anzahl") + name);
        // Point counts are never typed; the field only shows GetAnzahl for its slot.
        SetEditable(m_pAnzahl[c], false);
        schichten->addWidget(m_pCheck[c], 0, c + 1);
        schichten->addWidget(m_pSlotFlaeche[c], 1, c + 1);
        schichten->addWidget(m_pAnzahl[c], 2, c + 1);
        // The new checked state goes to the state first; Aktualisiere then opens or locks this
        // column's area field to match.
        connect(m_pCheck[c], &QCheckBox::clicked, this, [this, c](bool an) {
            m_daten.m_Teilflaechen.SetGewaehlt(kSlot[c], an);
            Aktualisiere();
        });
        connect(m_pSlotFlaeche[c], &QLineEdit::editingFinished, this, [this, c] { OnSlotFlaeche(c); });
    }

    // The table views the model shared through m_daten, and AllEditTriggers lets any cell the
    // model allows be edited in place.
    m_pTabelle->setModel(&m_daten.m_Model);
    m_pTabelle->verticalHeader()->hide();
    m_pTabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTabelle->verticalHeader()->setDefaultSectionSize(m_pTabelle->fontMetrics().height() + 6);
    m_pTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTabelle->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Room for at least eight rows of the fixed row height set above.
    m_pTabelle->setMinimumHeight(m_pTabelle->verticalHeader()->defaultSectionSize() * 8);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addSpacing(8);
    layout->addLayout(schichten);
    layout->addSpacing(8);
    layout->addWidget(m_pTabelle, 1);
}

void CDialogAbzug3::initializePage()
{
    Aktualisiere();
    m_pTabelle->scrollToTop();
}

// Editability follows the state: the overall area is typed only when not computed, a layer's area
// only when the layer is chosen, and a layer can be checked only when IsMoeglich allows it.
void CDialogAbzug3::Aktualisiere()
{
    const AbzugTeilflaechen& t = m_daten.m_Teilflaechen;
    const bool errechnet = t.IsErrechnet();
    m_pFlaeche->setText(t.GetFlaeche());
    SetEditable(m_pFlaeche, !errechnet);
    m_pEingegeben->setChecked(!errechnet);
    m_pErrechnet->setChecked(errechnet);
    for (int c = 0; c < kSpalten; ++c) {
        const int slot = kSlot[c];
        m_pCheck[c]->setEnabled(t.IsMoeglich(slot));
        m_pCheck[c]->setChecked(t.IsGewaehlt(slot));
        m_pSlotFlaeche[c]->setText(t.GetSlotFlaeche(slot));
        SetEditable(m_pSlotFlaeche[c], t.IsGewaehlt(slot));
        m_pAnzahl[c]->setText(t.GetAnzahl(slot));
    }
    m_daten.m_Model.Refresh();
}

void CDialogAbzug3::OnFlaeche()
{
    // The guard keeps a read-only field from writing its shown text back into the state.
    if (m_pFlaeche->isReadOnly())
        return;
    m_daten.m_Teilflaechen.SetFlaeche(m_pFlaeche->text());
    Aktualisiere();
}

void CDialogAbzug3::OnSlotFlaeche(int spalte)
{
    if (m_pSlotFlaeche[spalte]->isReadOnly())
        return;
    m_daten.m_Teilflaechen.SetSlotFlaeche(kSlot[spalte], m_pSlotFlaeche[spalte]->text());
    Aktualisiere();
}

void CDialogAbzug3::ZeigeZelle(int zeile, int slot)
{
    // The slot is turned into the model's column by ColumnOfSlot; the row is scrolled to the top
    // and the cell made current.
    const QModelIndex zelle = m_daten.m_Model.index(zeile, CAbzugZeilenModel::ColumnOfSlot(slot));
    m_pTabelle->scrollTo(zelle, QAbstractItemView::PositionAtTop);
    m_pTabelle->setCurrentIndex(zelle);
}

bool CDialogAbzug3::PruefeZahlen()
{
    AbzugTeilflaechen::Feld feld;
    if (m_daten.m_Teilflaechen.PruefeZahlen(feld))
        return true;
    // Where the refused figure sits: slot below 0 means the overall area, zeile below 0 means that
    // slot's area field, otherwise the table cell at zeile in the slot's column.
    if (feld.slot < 0) {
        m_pFlaeche->setFocus();
    } else if (feld.zeile < 0) {
        // Finds the column whose kSlot matches the refused slot.
        for (int c = 0; c < kSpalten; ++c) {
            if (kSlot[c] == feld.slot)
                m_pSlotFlaeche[c]->setFocus();
        }
    } else {
        ZeigeZelle(feld.zeile, feld.slot);
        m_pTabelle->setFocus();
    }
    return false;
}

bool CDialogAbzug3::validatePage()
{
    if (!PruefeZahlen())
        return false;
    int zeile = -1;
    int slot = -1;
    // zeile and slot are filled by Pruefe for the first row with a missing area, which ZeigeZelle
    // then shows.
    switch (m_daten.m_Teilflaechen.Pruefe(zeile, slot)) {
    case AbzugTeilflaechen::Pruefung::KeineSchicht:
        ShowMessage(QStringLiteral("Es muss mindestens eine Schicht aktiviert sein!"),
                    MsgIcon::Exclamation);
        return false;
    case AbzugTeilflaechen::Pruefung::FlaecheFehlt:
        ShowMessage(QStringLiteral("Alle aktivierten Eingabefelder für die Teilflächen\n"
                                   "der Einzelwerte müssen gefüllt sein!\n"),
                    MsgIcon::Exclamation);
        ZeigeZelle(zeile, slot);
        return false;
    case AbzugTeilflaechen::Pruefung::Ok:
        break;
    }
    return Verlassen();
}

bool CDialogAbzug3::Verlassen()
{
    // The && means Speichern runs only when every area is a figure; Verlassen checks again because
    // it is also called on its own.
    return PruefeZahlen() && m_daten.m_Teilflaechen.Speichern();
}
