/*
 * Edits one billing area: a run of measured point numbers (LfdNr) with a start and an end station,
 * a client and a cost centre. The two number combos limit each other. The start list offers
 * numbers only up to the chosen end, the end list only from the chosen start. Choosing a number
 * shows its station, and a typed station picks a number through m_punkte. The chosen numbers live
 * in m_nVon and m_nBis, and each handler first reads them back with ReadFields. On OK, gaps are
 * filled and shown first; only a complete range is written, as a new area when the id is below
 * zero, otherwise as an update.
 */
#include "gui/workitem/CDialogAbrBereichBearbeiten.h"

#include "gui/app/CWaitCursor.h"
#include "core/db/CDb.h"
#include "core/db/tables/CTable_AG.h"
#include "core/workitem/AbrBereichZeilen.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/controls/Textfelder.h"
#include "gui/dialogs/DialogWidgets.h"
#include "core/model/Eingabezahl.h"
#include "gui/workitem/LfdNrListModel.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <limits>
#include <optional>

namespace {

// How a refusal names the station fields.
constexpr const char* kFeldAnfang = "Stationierung Anfang";
constexpr const char* kFeldEnde = "Stationierung Ende";

} // namespace

// m_lfdNr is taken once from the evaluation. The code treats it as ascending: its front is the
// first number and its back the highest.
CDialogAbrBereichBearbeiten::CDialogAbrBereichBearbeiten(CDb& db, const CAuswertung& auswertung,
                                                         int abrBerId, const QString& title,
                                                         QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_nAbrBerID(abrBerId)
    , m_lfdNr(MeasuredLfdNr(auswertung))
    , m_pName(MakeDisplay(this, "editName"))
    , m_pAG(new QComboBox(this))
    , m_pAG2(MakeDisplay(this, "editAG2"))
    , m_pAG3(MakeDisplay(this, "editAG3"))
    , m_pKostenstelle(MakeEdit(this, "editKostenstelle"))
    , m_pVon(new QComboBox(this))
    , m_pBis(new QComboBox(this))
    , m_pVonModel(new LfdNrListModel(this))
    , m_pBisModel(new LfdNrListModel(this))
    , m_pAnfang(MakeEdit(this, "editAnfang"))
    , m_pEnde(MakeEdit(this, "editEnde"))
{
    setWindowTitle(title);
    BuildLayout();
    // The handlers are connected before InitFields, but every refill of these combos blocks their
    // signals.
    connect(m_pVon, &QComboBox::activated, this, &CDialogAbrBereichBearbeiten::OnVonChosen);
    connect(m_pBis, &QComboBox::activated, this, &CDialogAbrBereichBearbeiten::OnBisChosen);
    connect(m_pAG, &QComboBox::activated, this, &CDialogAbrBereichBearbeiten::OnAGChosen);
    connect(m_pAnfang, &QLineEdit::editingFinished, this, &CDialogAbrBereichBearbeiten::OnAnfangLeft);
    connect(m_pEnde, &QLineEdit::editingFinished, this, &CDialogAbrBereichBearbeiten::OnEndeLeft);
    // The wait cursor covers the database reads in InitFields.
    CWaitCursor wait;
    InitFields();
}

void CDialogAbrBereichBearbeiten::BuildLayout()
{
    m_pAG->setObjectName(QStringLiteral("comboAG"));
    m_pVon->setModel(m_pVonModel);
    m_pBis->setModel(m_pBisModel);
    m_pVon->setObjectName(QStringLiteral("comboVon"));
    m_pBis->setObjectName(QStringLiteral("comboBis"));
    m_pAnfang->setAlignment(Qt::AlignCenter);
    m_pEnde->setAlignment(Qt::AlignCenter);
    m_pAnfang->setAccessibleName(QStringLiteral("Stationierung Anfang"));
    m_pEnde->setAccessibleName(QStringLiteral("Stationierung Ende"));
    m_pName->setMinimumWidth(260);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Name der Bauleistung"), this));
    left->addWidget(m_pName);
    left->addWidget(new QLabel(QStringLiteral("Auftraggeber"), this));
    left->addWidget(m_pAG);
    left->addWidget(m_pAG2);
    left->addWidget(m_pAG3);
    auto* kostenstelle = new QLabel(QStringLiteral("Kostenstelle"), this);
    kostenstelle->setBuddy(m_pKostenstelle);
    left->addWidget(kostenstelle);
    left->addWidget(m_pKostenstelle);
    left->addStretch();

    auto* messungen = new QGroupBox(QString::fromUtf8("Zum Abrechnungsbereich gehörende Messungen"), this);
    auto* grid = new QGridLayout(messungen);
    grid->addWidget(new QLabel(QStringLiteral("Anfang"), messungen), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Ende"), messungen), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("LfdNr"), messungen), 1, 0);
    grid->addWidget(m_pVon, 1, 1);
    grid->addWidget(m_pBis, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Stationierung"), messungen), 2, 0);
    grid->addWidget(m_pAnfang, 2, 1);
    grid->addWidget(m_pEnde, 2, 2);
    grid->setRowStretch(3, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(messungen, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    AddOkCancel(this, layout);
    // The name and the two extra client lines are displays and stay out of the tab order.
    SetTabOrder({m_pAG, m_pKostenstelle, m_pVon, m_pBis, m_pAnfang, m_pEnde});
}

void CDialogAbrBereichBearbeiten::InitFields()
{
    m_Bauleistung.Bauleistung_ID = m_db.m_nBauleistungID;
    m_db.GetBauleistung(m_Bauleistung);
    m_pName->setText(m_Bauleistung.Name);
    // With no measured points the highest number counts as 0.
    m_nMaxLfdNr = m_lfdNr.empty() ? 0 : m_lfdNr.back();
    m_punkte.Load(m_db, m_Bauleistung.Bauleistung_ID);
    m_Bereich.Bauleistung_ID = m_Bauleistung.Bauleistung_ID;
    if (m_nAbrBerID < 0) {
        m_pKostenstelle->setText(m_Bauleistung.Kostenstelle);
        m_Bauleistung.GetAG(m_db, m_AG);
        // A new area starts unbounded on both sides: starts up to the highest number, ends from 0.
        FillVonCombo(m_nMaxLfdNr);
        FillBisCombo(0);
    } else {
        m_Bereich.AbrBer_ID = static_cast<int16_t>(m_nAbrBerID);
        m_db.GetAbrBereich(m_Bereich);
        m_pKostenstelle->setText(m_Bereich.Kostenstelle);
        m_Bereich.GetAG(m_db, m_AG);
        if (m_Bereich.HatPunkte()) {
            // The stored numbers become the current choice. An area from 3 to 9 then offers starts
            // up to 9 and ends from 3.
            std::tie(m_nVon, m_nBis) = m_Bereich.Nummern();
        } else {
            // Its points are all gone: it offers every point, shows none.
            m_pVon->setPlaceholderText(QStringLiteral("keine"));
            m_pBis->setPlaceholderText(QStringLiteral("keine"));
        }
        // Without an end the start list is bounded only by the highest number.
        FillVonCombo(m_nBis >= 0 ? m_nBis : m_nMaxLfdNr);
        // A missing (negative) start lets the end list begin at 0.
        FillBisCombo(std::max(m_nVon, 0));
        // The held texts start equal to what the fields show.
        ShowStation(m_pAnfang, m_strAnfang, FormatStation(m_Bereich.Station_Anfang));
        ShowStation(m_pEnde, m_strEnde, FormatStation(m_Bereich.Station_Ende));
    }
    FillAGCombo();
    ShowFields();
}

void CDialogAbrBereichBearbeiten::FillVonCombo(int bis)
{
    // Keeps the refill from reaching any listener on the combo.
    const QSignalBlocker quiet(m_pVon);
    m_pVonModel->SetNumbers(m_lfdNr, std::numeric_limits<int>::min(), bis);
}

void CDialogAbrBereichBearbeiten::FillBisCombo(int von)
{
    const QSignalBlocker quiet(m_pBis);
    m_pBisModel->SetNumbers(m_lfdNr, von, std::numeric_limits<int>::max());
}

void CDialogAbrBereichBearbeiten::FillAGCombo()
{
    const QSignalBlocker quiet(m_pAG);
    m_pAG->clear();
    // If reading the clients fails, the error is shown and the combo keeps the entries it got so
    // far.
    try {
        CTable_AG& rows = *m_db.m_pAG;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
            m_pAG->addItem(rows.AG1, rows.Auftraggeber_ID);
    } catch (const DaoException& e) {
        ShowDaoError(e);
    }
    // Sorted after filling, so the order is that of SortEntries, not of the table.
    SortEntries(m_pAG);
}

void CDialogAbrBereichBearbeiten::ReadFields()
{
    m_nVon = SelectedId(m_pVon);
    m_nBis = SelectedId(m_pBis);
}

void CDialogAbrBereichBearbeiten::ShowFields()
{
    const QSignalBlocker quietVon(m_pVon);
    const QSignalBlocker quietBis(m_pBis);
    // Both combos are blocked, since setting the index would emit their change signals.
    m_pVon->setCurrentIndex(m_pVonModel->RowOf(m_nVon));
    m_pBis->setCurrentIndex(m_pBisModel->RowOf(m_nBis));
    ShowAG();
}

void CDialogAbrBereichBearbeiten::ShowAG()
{
    const QSignalBlocker quiet(m_pAG);
    // The combo is selected by id, while the two extra lines come from m_AG, not from the combo.
    SelectById(m_pAG, m_AG.Auftraggeber_ID);
    m_pAG2->setText(m_AG.AG2);
    m_pAG3->setText(m_AG.AG3);
}

float CDialogAbrBereichBearbeiten::ParseStation(const QString& text) const
{
    // Only the value is used. accept calls this after CheckStationEdits has accepted both texts.
    return static_cast<float>(LeseStation(text, QString(), m_Bauleistung.ProfilNr).wert);
}

QString CDialogAbrBereichBearbeiten::FormatStation(float station) const
{
    return m_Bauleistung.FormatStation(station);
}

QString CDialogAbrBereichBearbeiten::StationOfLfdNr(int lfdNr) const
{
    const std::optional<float> station = m_punkte.StationOf(lfdNr);
    // A number without a known station shows an empty field.
    return station ? FormatStation(*station) : QString();
}

// Keeps the held copy in step with the field. StationLeft hands that copy to StationVerlassen.
void CDialogAbrBereichBearbeiten::ShowStation(QLineEdit* edit, QString& gehalten, const QString& text)
{
    edit->setText(text);
    gehalten = text;
}

std::optional<float> CDialogAbrBereichBearbeiten::StationLeft(QLineEdit* edit, const char* feld,
                                                              QString& gehalten)
{
    // A text that is no station stays as typed, for OK to refuse by name,
    // and is not held; an emptied field is.
    const std::optional<float> station = StationVerlassen(edit, feld, m_Bauleistung.ProfilNr, gehalten);
    // A valid station is written back in the notation of the work item.
    if (station)
        ShowStation(edit, gehalten, FormatStation(*station));
    else if (edit->text().isEmpty())
        gehalten.clear();
    return station;
}

void CDialogAbrBereichBearbeiten::OnVonChosen()
{
    // ReadFields updates both numbers from the combos before the start is applied.
    ReadFields();
    ChooseVon(m_nVon);
}

void CDialogAbrBereichBearbeiten::OnBisChosen()
{
    ReadFields();
    ChooseBis(m_nBis);
}

void CDialogAbrBereichBearbeiten::ChooseVon(int n)
{
    m_nVon = n;
    // The end list now starts at n: a start of 4 offers ends from 4.
    FillBisCombo(n);
    // The start field takes the station of that point, or is emptied when it has none.
    ShowStation(m_pAnfang, m_strAnfang, StationOfLfdNr(n));
    ShowFields();
}

void CDialogAbrBereichBearbeiten::ChooseBis(int n)
{
    m_nBis = n;
    // The start list now ends at n: an end of 9 offers starts up to 9.
    FillVonCombo(n);
    ShowStation(m_pEnde, m_strEnde, StationOfLfdNr(n));
    ShowFields();
}

void CDialogAbrBereichBearbeiten::OnAGChosen()
{
    // The combo data holds the client id that FillAGCombo stored with each entry.
    m_db.GetAG(m_AG, static_cast<int16_t>(SelectedId(m_pAG)));
    ShowAG();
}

void CDialogAbrBereichBearbeiten::OnAnfangLeft()
{
    ReadFields();
    const std::optional<float> station = StationLeft(m_pAnfang, kFeldAnfang, m_strAnfang);
    // A text that is no station, or an emptied field, leaves numbers and lists unchanged.
    if (!station)
        return;
    const float x = *station;
    // m_punkte turns the station into a start number, given the current range.
    const int n = m_punkte.FirstForStart(x, m_nVon, m_nBis);
    FillBisCombo(n);
    // With an end of 9 and a new start of 3, 3 <= 9 and the start list is bounded again at 9. With
    // a start of 12 the start list is left as it was.
    if (n <= std::max(m_nBis, 0))
        FillVonCombo(m_nBis);
    m_nVon = n;
    ShowFields();
}

void CDialogAbrBereichBearbeiten::OnEndeLeft()
{
    ReadFields();
    const std::optional<float> station = StationLeft(m_pEnde, kFeldEnde, m_strEnde);
    if (!station)
        return;
    const float x = *station;
    // m_punkte turns the station into an end number, given the range and the highest number.
    const int n = m_punkte.LastForEnd(x, m_nVon, m_nBis, m_nMaxLfdNr);
    FillVonCombo(n);
    // With a start of 3 and a new end of 9, 3 <= 9 and the end list is rebuilt from 3. A missing
    // start counts as 0.
    if (std::max(m_nVon, 0) <= n)
        FillBisCombo(std::max(m_nVon, 0));
    m_nBis = n;
    ShowFields();
}

// For each side: a typed station without a number is resolved as if the field had been left.
// Otherwise the side takes its own number, or the first or last point, which also writes that
// point's station. With no points and nothing chosen, the side stays empty. Any gap returns false
// even once it is filled, so the user sees the completed values before the next OK.
bool CDialogAbrBereichBearbeiten::CompleteRange()
{
    bool complete = true;
    if (m_nVon < 0 || m_pAnfang->text().isEmpty()) {
        complete = false;
        if (m_nVon < 0 && !m_pAnfang->text().isEmpty())
            OnAnfangLeft();
        else if (m_nVon >= 0 || !m_lfdNr.empty())
            ChooseVon(m_nVon >= 0 ? m_nVon : m_lfdNr.front());
    }
    // Completing the start refills the end list, so the end is read back from its combo again.
    ReadFields();
    if (m_nBis < 0 || m_pEnde->text().isEmpty()) {
        complete = false;
        if (m_nBis < 0 && !m_pEnde->text().isEmpty())
            OnEndeLeft();
        else if (m_nBis >= 0 || !m_lfdNr.empty())
            ChooseBis(m_nBis >= 0 ? m_nBis : m_lfdNr.back());
    }
    return complete;
}

void CDialogAbrBereichBearbeiten::accept()
{
    if (!TexteSchreibbar(*this))
        return;
    ReadFields();
    // A station field whose text is no station refuses OK before anything is filled in.
    if (!CheckStationEdits({{m_pAnfang, kFeldAnfang}, {m_pEnde, kFeldEnde}}, true,
                           m_Bauleistung.ProfilNr))
        return;
    if (!CompleteRange()) {
        ShowMessage(QStringLiteral("Die Bereichsangaben waren unvollständig\n")
                        + QStringLiteral("und wurden automatisch ergänzt!\n"),
                    MsgIcon::Exclamation);
        // The dialog stays open with the completed values, and a second OK stores them.
        return;
    }
    // The changes go into a copy, so a failed write leaves m_Bereich as it was. The ids carry over
    // from the copy.
    CAbrBereich bereich = m_Bereich;
    bereich.LfdNr_von = static_cast<float>(m_nVon);
    bereich.LfdNr_bis = static_cast<float>(m_nBis);
    bereich.Station_Anfang = ParseStation(m_pAnfang->text());
    bereich.Station_Ende = ParseStation(m_pEnde->text());
    bereich.Kostenstelle = m_pKostenstelle->text();
    const int ag = SelectedId(m_pAG);
    // Without a chosen client the area keeps the one it had.
    bereich.Auftraggeber_ID = static_cast<int16_t>(ag >= 0 ? ag : m_AG.Auftraggeber_ID);
    bool stored = false;
    {
        CWaitCursor wait;
        // A negative id adds a new area. Any other id updates the stored one.
        stored = m_nAbrBerID < 0 ? m_db.AddAbrBereich(bereich) : m_db.UpdateAbrBer(bereich);
    }
    // A failed write has been shown; the entries stay for another try.
    if (!stored)
        return;
    // m_Bereich takes the written values only once the write has succeeded.
    m_Bereich = bereich;
    QDialog::accept();
}
