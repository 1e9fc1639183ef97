/*
 * Builds and runs the project dialog. The constructor lays out the fields, connects the two
 * address combos and loads the project, or the defaults for a new one. The chosen ids are kept in
 * m_nANID and m_nAGID and their records in m_AN and m_AG. The fill and choice handlers refresh
 * them, and ShowAddressLines shows them. accept checks in order: writable text, a non-empty name,
 * a unique name, a contractor and a client. It stops at the first failure with a message, and only
 * a successful write closes the dialog.
 */
#include "gui/dialogs/CDialogBaumassnahme.h"

#include "gui/app/CWaitCursor.h"
#include "gui/controls/Textfelder.h"
#include "core/db/CDb.h"
#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "core/db/tables/CTable_Baumassnahme.h"
#include "gui/dialogs/DialogWidgets.h"
#include "core/model/LeererName.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Fills the list with the first address line of every row, in table order,
// and the row id as item data. An engine failure is shown; the list then
// holds what was read before it.
template <class Table, class Line>
void FillAddressCombo(CDb& db, QComboBox* combo, Line firstLine)
{
    // Keeps clear and addItem from emitting the combo's change signals while the list is rebuilt.
    const QSignalBlocker quiet(combo);
    combo->clear();
    try {
        Table rows(db.m_db);
        rows.OpenDynaset();
        for (; !rows.IsEOF(); rows.MoveNext())
            combo->addItem(firstLine(rows), rows.GetID());
    } catch (const DaoException& e) {
        ShowDaoError(e);
    }
}

// A label; with a buddy it names that field in messages.
QLabel* Label(const QString& text, QWidget* parent, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    // The contractor and client labels pass no buddy, so Feldname can name those combos only by
    // their accessible name.
    label->setBuddy(buddy);
    return label;
}

} // namespace

CDialogBaumassnahme::CDialogBaumassnahme(CDb& db, const QString& caption, int32_t id,
                                         QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_id(id)
    , m_pName(MakeEdit(this, "editName"))
    , m_pAN(new QComboBox(this))
    , m_pAN2(MakeDisplay(this, "editAN2"))
    , m_pAN3(MakeDisplay(this, "editAN3"))
    , m_pAG(new QComboBox(this))
    , m_pAG2(MakeDisplay(this, "editAG2"))
    , m_pAG3(MakeDisplay(this, "editAG3"))
    , m_pBemerkungen(new QPlainTextEdit(this))
    , m_pKostenstelle(MakeEdit(this, "editKostenstelle"))
{
    setWindowTitle(caption);
    BuildLayout();
    connect(m_pAN, &QComboBox::activated, this, &CDialogBaumassnahme::OnANChosen);
    connect(m_pAG, &QComboBox::activated, this, &CDialogBaumassnahme::OnAGChosen);
    // The wait cursor covers the database reads of ShowBaumassnahme and ends with the constructor.
    CWaitCursor wait;
    ShowBaumassnahme();
}

void CDialogBaumassnahme::BuildLayout()
{
    m_pAN->setObjectName(QStringLiteral("comboAN"));
    m_pAG->setObjectName(QStringLiteral("comboAG"));
    m_pBemerkungen->setObjectName(QStringLiteral("editBemerkungen"));
    // Tab then moves on instead of being typed into the remarks, so the tab order set below holds.
    m_pBemerkungen->setTabChangesFocus(true);
    m_pBemerkungen->setFixedHeight(90);
    m_pName->setMinimumWidth(360);

    auto* vorgaben = new QGroupBox(QStringLiteral("Vorgaben für Bauleistung"), this);
    auto* grid = new QGridLayout(vorgaben);
    grid->addWidget(Label(QStringLiteral("Auftragnehmer:"), vorgaben), 0, 0);
    grid->addWidget(m_pAN, 0, 1);
    grid->addWidget(m_pAN2, 1, 1);
    grid->addWidget(m_pAN3, 2, 1);
    grid->addWidget(Label(QStringLiteral("Auftraggeber:"), vorgaben), 3, 0);
    grid->addWidget(m_pAG, 3, 1);
    grid->addWidget(m_pAG2, 4, 1);
    grid->addWidget(m_pAG3, 5, 1);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label(QStringLiteral("Name der Baumaßnahme:"), this, m_pName));
    layout->addWidget(m_pName);
    layout->addWidget(vorgaben);
    layout->addWidget(Label(QStringLiteral("Bemerkungen (intern):"), this, m_pBemerkungen));
    layout->addWidget(m_pBemerkungen);
    auto* kostenstelle = new QHBoxLayout;
    kostenstelle->addWidget(Label(QStringLiteral("Kostenstelle:"), this, m_pKostenstelle));
    kostenstelle->addWidget(m_pKostenstelle, 1);
    layout->addLayout(kostenstelle);
    AddOkCancel(this, layout);
    // The chain runs name, contractor, client, remarks, cost centre; the address lines are not
    // placed in it.
    setTabOrder(m_pName, m_pAN);
    setTabOrder(m_pAN, m_pAG);
    setTabOrder(m_pAG, m_pBemerkungen);
    setTabOrder(m_pBemerkungen, m_pKostenstelle);
}

void CDialogBaumassnahme::ShowBaumassnahme()
{
    // A negative id marks a new project: name and remarks stay empty and nothing is read.
    const bool neu = m_id < 0;
    if (!neu) {
        m_Baumassnahme.Baumassnahme_ID = m_id;
        m_db.GetBaumassnahme(m_Baumassnahme);
        m_pName->setText(m_Baumassnahme.Name);
        m_pBemerkungen->setPlainText(m_Baumassnahme.Bemerkungen);
    }
    // For a new project this shows the cost centre that the unread m_Baumassnahme holds.
    m_pKostenstelle->setText(m_Baumassnahme.Kostenstelle);
    // A new project starts with the default client and contractor from m_Standard; an edited one
    // keeps its stored ids.
    m_nAGID = neu ? m_db.m_Standard.AG_ID : m_Baumassnahme.Auftraggeber_ID;
    m_nANID = neu ? m_db.m_Standard.AN_ID : m_Baumassnahme.Auftragnehmer_ID;
    // Each fill ends in ShowAddressLines, so after the second call both pairs of address lines are
    // current.
    FillAGCombo();
    FillANCombo();
}

void CDialogBaumassnahme::FillAGCombo()
{
    FillAddressCombo<CTable_AG>(m_db, m_pAG, [](const CTable_AG& row) { return row.AG1; });
    SelectById(m_pAG, m_nAGID);
    // The id is read back from the combo so it matches what is shown even when the wanted id is
    // not listed. m_AG is loaded only for a non-negative id; otherwise it stays cleared.
    m_nAGID = SelectedId(m_pAG);
    m_AG.Clear();
    if (m_nAGID >= 0)
        m_db.GetAG(m_AG, static_cast<int16_t>(m_nAGID));
    ShowAddressLines();
}

void CDialogBaumassnahme::FillANCombo()
{
    FillAddressCombo<CTable_AN>(m_db, m_pAN, [](const CTable_AN& row) { return row.AN1; });
    SelectById(m_pAN, m_nANID);
    m_nANID = SelectedId(m_pAN);
    m_AN.Clear();
    if (m_nANID >= 0)
        m_db.GetAN(m_AN, static_cast<int16_t>(m_nANID));
    ShowAddressLines();
}

void CDialogBaumassnahme::OnAGChosen()
{
    m_nAGID = SelectedId(m_pAG);
    // Unlike FillAGCombo this loads without a check for a negative id, since activated comes from
    // a user choice of a listed row.
    m_db.GetAG(m_AG, static_cast<int16_t>(m_nAGID));
    ShowAddressLines();
}

void CDialogBaumassnahme::OnANChosen()
{
    m_nANID = SelectedId(m_pAN);
    m_db.GetAN(m_AN, static_cast<int16_t>(m_nANID));
    ShowAddressLines();
}

void CDialogBaumassnahme::ShowAddressLines()
{
    m_pAN2->setText(m_AN.AN2);
    m_pAN3->setText(m_AN.AN3);
    m_pAG2->setText(m_AG.AG2);
    m_pAG3->setText(m_AG.AG3);
}

bool CDialogBaumassnahme::IsNameTaken(const QString& name)
{
    // Compares names exactly, character by character, from the first row to the end of the project
    // recordset. A read failure is shown and counts as taken, so accept stops.
    CWaitCursor wait;
    try {
        // This is CDb's own recordset, so its current row moves with the search.
        CTable_Baumassnahme& rows = *m_db.m_pBaumassnahme;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            if (rows.m_Row.Name == name)
                return true;
        }
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return true;
    }
    return false;
}

void CDialogBaumassnahme::accept()
{
    // The encoding check runs first, so the later checks and the write only see text the files can
    // hold.
    if (!TexteSchreibbar(*this))
        return;
    const QString name = m_pName->text();
    if (IstLeererName(name)) {
        ShowMessage(QString::fromUtf8("Sie müssen der Baumaßnahme einen Namen geben!"),
                    MsgIcon::Exclamation);
        return;
    }
    // An edited project that keeps its name skips the search, which would otherwise find the
    // project itself; a new project is always checked. Renaming A to B searches for B, while
    // saving A unchanged does not search.
    if ((m_id < 0 || name != m_Baumassnahme.Name) && IsNameTaken(name)) {
        ShowMessage(QString::fromUtf8("Der Name der Baumaßnahme ist bereits\n"
                                      "für eine andere Baumaßnahme vergeben!\n\n"
                                      "Wählen Sie bitte einen anderen Namen aus."),
                    MsgIcon::Exclamation);
        return;
    }
    // Contractor and client are judged by the first line of the loaded record, not by the combo,
    // so a record that was never loaded stops OK here.
    if (IstLeererName(m_AN.AN1)) {
        ShowMessage(QString::fromUtf8("Sie müssen einen Auftragnehmer wählen!"), MsgIcon::Exclamation);
        return;
    }
    if (IstLeererName(m_AG.AG1)) {
        ShowMessage(QString::fromUtf8("Sie müssen einen Auftraggeber wählen!"), MsgIcon::Exclamation);
        return;
    }
    if (SaveBaumassnahme())
        QDialog::accept();
}

bool CDialogBaumassnahme::SaveBaumassnahme()
{
    // Works on a copy, so m_Baumassnahme and the name the duplicate check compares against change
    // only after a successful write.
    CBaumassnahme rec = m_Baumassnahme;
    rec.Name = m_pName->text();
    rec.Auftraggeber_ID = static_cast<int16_t>(m_nAGID);
    rec.Auftragnehmer_ID = static_cast<int16_t>(m_nANID);
    rec.Bemerkungen = m_pBemerkungen->toPlainText();
    rec.Kostenstelle = m_pKostenstelle->text();
    const bool neu = m_id < 0;
    bool stored = false;
    {
        CWaitCursor wait;
        // The block ends the wait cursor before any message box appears.
        stored = neu ? m_db.AddBaumassnahme(rec) : m_db.UpdateBaumassnahme(rec);
    }
    if (!stored) {
        // The entries stay for another try; nothing was written.
        ShowMessage(neu ? QString::fromUtf8("Die Baumaßnahme konnte nicht hinzugefügt werden!")
                        : QString::fromUtf8("Die Baumaßnahme konnte nicht aktualisiert werden!"),
                    MsgIcon::Exclamation);
        return false;
    }
    if (neu)
        m_db.m_nBaumassnahmeID = rec.Baumassnahme_ID;
    m_Baumassnahme = rec;
    return true;
}
