/*
 * Runs the work-item dialog on a BauleistungFormular: the constructor wires the form's controls,
 * then loads the project and either the stored work item or a fresh one from NeueBauleistung and
 * shows it. Leaving an edit rewrites its text in normal form, and station edits keep a held text
 * that tracks what was last accepted. Mix combos are filled according to which layers already have
 * measured sheets, and UpdateLayerControls unlocks each target to match its mix. OK and print
 * preview both run SaveBauleistung, which gathers the raw inputs, checks them with
 * BauleistungPruefung and stores through SpeichereBauleistung. Cancel clears the database object's
 * object list; the device import stores first and then goes on editing the stored item.
 */
#include "gui/workitem/CDialogBauleistung.h"

#include "gui/app/CWaitCursor.h"
#include "gui/controls/CListObjekte.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/controls/JComboBox.h"
#include "gui/controls/Textfelder.h"
#include "core/db/CDb.h"
#include "core/db/tables/CTable_LZA.h"
#include "core/workitem/BauleistungSpeichern.h"
#include "gui/workitem/CDialogBauleistungObjekt.h"
#include "gui/workitem/CDialogBauleistungWeitereEinstellungen.h"
#include "gui/dialogs/DialogWidgets.h"
#include "gui/exchange/ImportMITDaten.h"
#include "core/workitem/NeueBauleistung.h"
#include "core/model/Eingabezahl.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/platform/DaoException.h"
#include "core/platform/MessageBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// A layer target as its edit shows it when loaded, with kSollStellen decimals.
QString SollText(float soll)
{
    return FormatPositive(soll, kSollStellen);
}

} // namespace

// m_bNeu is declared before m_gemessen, so it is already set when a new item drops the passed
// flags; a new item is therefore never restricted in scheme or station format.
CDialogBauleistung::CDialogBauleistung(CDb& db, const QString& caption, int32_t id,
                                       const GemesseneSchichten& gemessen, QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_id(id)
    , m_bNeu(id == -1)
    , m_gemessen(m_bNeu ? GemesseneSchichten{} : gemessen)
    , m_form(this)
{
    setWindowTitle(caption);
    // Wiring comes before loading, so the toggled link from rautiefeOK is live while
    // ShowBauleistung checks it; the clicked and activated links fire only on user action, so
    // loading never triggers the format prompt.
    Connect();
    // The wait cursor covers every database read of the load.
    CWaitCursor wait;
    Open();
}

void CDialogBauleistung::Connect()
{
    BauleistungFormular& f = m_form;
    connect(f.ok, &QPushButton::clicked, this, &CDialogBauleistung::accept);
    connect(f.abbrechen, &QPushButton::clicked, this, &CDialogBauleistung::reject);
    connect(f.druckvorschau, &QPushButton::clicked, this, &CDialogBauleistung::OnDruckvorschau);
    connect(f.weitereEinstellungen, &QPushButton::clicked, this,
            &CDialogBauleistung::OnWeitereEinstellungen);
    connect(f.importMIT, &QPushButton::clicked, this, &CDialogBauleistung::OnImportMIT);
    // Each lambda hands OnStationLeft the held text of its own field by reference, so only that
    // member is updated.
    connect(f.anfang, &QLineEdit::editingFinished, this,
            [this] { OnStationLeft(m_form.anfang, QStringLiteral("Anfang"), m_strAnfang); });
    connect(f.ende, &QLineEdit::editingFinished, this,
            [this] { OnStationLeft(m_form.ende, QStringLiteral("Ende"), m_strEnde); });
    connect(f.abstand, &QLineEdit::editingFinished, this, &CDialogBauleistung::OnAbstandLeft);
    for (QLineEdit* soll : f.soll)
        connect(soll, &QLineEdit::editingFinished, this, &CDialogBauleistung::OnSollLeft);
    connect(f.rautiefe, &QLineEdit::editingFinished, this, &CDialogBauleistung::OnRautiefeLeft);
    connect(f.rautiefeOK, &QCheckBox::toggled, f.rautiefe, &QLineEdit::setEnabled);
    // clicked, unlike toggled, is not sent by setChecked, so ShowBauleistung and the restore in
    // ChangeStationFormat can check these buttons without re-entering the handlers.
    connect(f.plus, &QRadioButton::clicked, this, [this] { OnNotation(true); });
    connect(f.dezimal, &QRadioButton::clicked, this, [this] { OnNotation(false); });
    connect(f.kilometer, &QRadioButton::clicked, this, [this] { ChangeStationFormat(false); });
    connect(f.profilnummern, &QRadioButton::clicked, this, [this] { ChangeStationFormat(true); });
    // Any user choice of a mix re-derives which targets are editable and whether the base-course
    // hint shows.
    for (JComboBox* mischung : f.mischung)
        connect(mischung, &QComboBox::activated, this, &CDialogBauleistung::UpdateLayerControls);
    connect(f.neuesObjekt, &QPushButton::clicked, this, &CDialogBauleistung::OnNewObjekt);
    connect(f.objektAendern, &QPushButton::clicked, this, &CDialogBauleistung::OnEditObjekt);
    connect(f.objektLoeschen, &QPushButton::clicked, this, &CDialogBauleistung::OnDeleteObjekt);
    // Activating a row of the list edits that object, as the change button does.
    connect(f.objektListe, &CListObjekte::RowActivated, this, &CDialogBauleistung::OnEditObjekt);
    // As the form reads: the column of station edits, then the switches
    // beside it.
    SetTabOrder({f.name, f.lza, f.lzaTyp, f.anfang, f.ende, f.abstand, f.rautiefeOK, f.rautiefe,
                 f.kilometer, f.profilnummern, f.plus, f.dezimal, f.aufsteigend, f.absteigend,
                 f.mischung[kSchichtDS], f.soll[kSchichtDS], f.mischung[kSchichtBS],
                 f.soll[kSchichtBS], f.mischung[kSchichtTS2], f.soll[kSchichtTS2],
                 f.mischung[kSchichtTS1], f.soll[kSchichtTS1], f.mischung[kSchichtFS],
                 f.soll[kSchichtFS], f.spAuswertung, f.bemerkungen, f.objektListe, f.neuesObjekt,
                 f.objektAendern, f.objektLoeschen, f.weitereEinstellungen, f.importMIT,
                 f.druckvorschau, f.ok, f.abbrechen});
}

void CDialogBauleistung::Open()
{
    // The project is always the database's current one; a new work item is created under it.
    m_Baumassnahme.Baumassnahme_ID = m_db.m_nBaumassnahmeID;
    m_db.GetBaumassnahme(m_Baumassnahme);
    CBauleistung& b = m_Bauleistung;
    if (m_bNeu) {
        // A new item keeps m_strGespeicherterName empty; it is handed to the check on OK together
        // with m_bNeu.
        b = NeueBauleistung(m_db, m_Baumassnahme);
    } else {
        b.Bauleistung_ID = m_id;
        m_db.GetBauleistung(b);
        m_strGespeicherterName = b.Name;
    }
    ShowBauleistung();
    // toggled fires only on a change, so when the loaded flag equals the box's previous state the
    // depth edit would keep a stale enabled state without this line.
    m_form.rautiefe->setEnabled(m_form.rautiefeOK->isChecked());
    UpdateLayerControls();
}

void CDialogBauleistung::ShowBauleistung()
{
    BauleistungFormular& f = m_form;
    const CBauleistung& b = m_Bauleistung;
    f.baumassnahme->setText(m_Baumassnahme.Name);
    (b.PlusNotation ? f.plus : f.dezimal)->setChecked(true);
    (b.ProfilNr ? f.profilnummern : f.kilometer)->setChecked(true);
    (!m_bNeu && b.IsFlag16() ? f.absteigend : f.aufsteigend)->setChecked(true);
    // For a new item the name, stations, spacing, targets and depth stay empty for the user to
    // fill.
    if (!m_bNeu) {
        f.name->setText(b.Name);
        // Six decimals only carry the value; NormalizeStationTexts below rewrites both texts in
        // the item's own station format.
        f.anfang->setText(QString::number(static_cast<double>(b.Station_Anfang), 'f', 6));
        f.ende->setText(QString::number(static_cast<double>(b.Station_Ende), 'f', 6));
        // A spacing of 0 or less shows empty.
        f.abstand->setText(b.Station_Abstand > 0 ? QString::number(b.Station_Abstand) : QString());
        f.soll[kSchichtDS]->setText(SollText(b.Soll_Deckschicht));
        f.soll[kSchichtBS]->setText(SollText(b.Soll_Abi1));
        f.soll[kSchichtTS1]->setText(SollText(b.Soll_Tragschicht));
        f.soll[kSchichtTS2]->setText(SollText(b.Soll_Tragschicht2));
        f.soll[kSchichtFS]->setText(SollText(b.Soll_Fundschicht));
        f.rautiefe->setText(b.GetRautiefe().Text());
    }
    ShowStationFormat();
    f.rautiefeOK->setChecked(b.RautiefeOK);
    f.lzaTyp->setCurrentIndex(b.LZA_Typ);
    f.spAuswertung->setCurrentIndex(b.SpAuswertung);
    f.bemerkungen->setPlainText(b.Bemerkungen);
    FillLZACombo();
    FillLayerCombos();
    f.objektListe->Init(m_db, b.Bauleistung_ID, b.ProfilNr, b.PlusNotation);
    // The held texts are taken only after normalising, so a refused later entry falls back to the
    // formatted station.
    NormalizeStationTexts();
    m_strAnfang = f.anfang->text();
    m_strEnde = f.ende->text();
}

void CDialogBauleistung::FillLZACombo()
{
    JComboBox* combo = m_form.lza;
    const QSignalBlocker quiet(combo);
    combo->clear();
    // A work item with measured sheets may only move to a scheme that still
    // names every position its measurements use.
    const bool restricted =
        !m_bNeu && std::any_of(m_gemessen.begin(), m_gemessen.end(), [](bool g) { return g; });
    const QString current = restricted ? m_Bauleistung.GetLZAText(m_db) : QString();
    try {
        CTable_LZA& rows = *m_db.m_pLZA;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            if (!restricted || IsSchemaSubset(current, rows.LZA))
                combo->AddItem(rows.LZA, rows.LZA_ID);
        }
    } catch (const DaoException& e) {
        ShowDaoError(e);
    }
    SelectById(combo, m_Bauleistung.LZA_ID);
}

void CDialogBauleistung::FillLayerCombos()
{
    const CBauleistung& b = m_Bauleistung;
    // A nonzero BlOld is passed as alt, along with each layer's measured flag and current id, to
    // choose the mixes offered.
    const bool alt = b.BlOld != 0;
    struct Layer
    {
        int schicht;
        MischungsListe liste;
        int gemessen;
        int id;
    };
    // The first four layers take their mixes from lists; the foundation layer is filled apart from
    // a fixed table of names.
    const Layer layers[] = {
        {kSchichtDS, MischungsListe::Deckschicht, kGemessenDS, b.Deckschicht_ID},
        {kSchichtBS, MischungsListe::Binderschicht, kGemessenBS, b.Binderschicht_ID},
        {kSchichtTS1, MischungsListe::Tragschicht1, kGemessenTS1, b.Tragschicht_ID},
        {kSchichtTS2, MischungsListe::Tragschicht2, kGemessenTS2, b.Tragschicht2_ID},
    };
    for (const Layer& layer : layers) {
        JComboBox* combo = m_form.mischung[static_cast<size_t>(layer.schicht)];
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const MischungsEintrag& e : AngeboteneMischungen(
                 layer.liste, alt, m_gemessen[static_cast<size_t>(layer.gemessen)], layer.id))
            combo->AddItem(e.name, e.id);
        SelectById(combo, layer.id);
    }
    JComboBox* fund = m_form.mischung[kSchichtFS];
    const QSignalBlocker quiet(fund);
    fund->clear();
    // A foundation id is the index into kFundNames, counting from 0.
    for (int id = 0; id < static_cast<int>(CTable_Tragschicht::kFundNames.size()); ++id)
        fund->AddItem(CTable_Tragschicht::GetFundName(id), id);
    SelectById(fund, b.Fundschicht_ID);
}

void CDialogBauleistung::UpdateLayerControls()
{
    BauleistungFormular& f = m_form;
    // Reads one id per mix combo in index order, so the kSchicht constants must be the indexes 0
    // to 4 of mischung and soll.
    std::array<int, 5> ids{};
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = f.mischung[i]->GetCurSelData();
    // A TDS kind in either base course disables the binder combo, and the binder is then handled
    // as having no mix, so its target is locked and emptied.
    const bool tds = m_db.GetTragschichtKind(ids[kSchichtTS1]) == CTable_Tragschicht::kKindTDS
                     || m_db.GetTragschichtKind(ids[kSchichtTS2]) == CTable_Tragschicht::kKindTDS;
    f.mischung[kSchichtBS]->setEnabled(!tds);
    if (tds)
        ids[kSchichtBS] = 0;
    for (size_t i = 0; i < ids.size(); ++i)
        SetEditable(f.soll[i], ids[i] >= 1);
    if (ids[kSchichtBS] == 0)
        f.soll[kSchichtBS]->clear();
    // The hint shows whenever base course 1 has a mix chosen.
    ShowHinweisTS2(ids[kSchichtTS1] > 0);
}

void CDialogBauleistung::ShowHinweisTS2(bool show)
{
    BauleistungFormular& f = m_form;
    // Nothing to do when the hint is already in the asked state: for show true and hidden false
    // the test is true.
    if (f.hinweisTS2->isHidden() != show)
        return;
    // Before the dialog is shown its first layout sizes it, so the widgets are only toggled.
    if (!isVisible()) {
        f.hinweisTS2->setVisible(show);
        f.markeTS2->setVisible(show);
        return;
    }
    // Showing the hint makes the dialog taller where it must (Qt keeps a
    // window at least at its smallest size); hiding it takes the same
    // height away again.
    const int before = SmallestHeight();
    f.hinweisTS2->setVisible(show);
    f.markeTS2->setVisible(show);
    // Showing gives a shrink of 0 or less and no resize; hiding gives a positive shrink, and the
    // height drops by it but never below the new minimum size hint.
    const int shrink = before - SmallestHeight();
    if (shrink > 0)
        resize(width(), std::max(height() - shrink, minimumSizeHint().height()));
}

int CDialogBauleistung::SmallestHeight()
{
    // The layouts learn of the hint shown or hidden only later, unless its
    // group lays itself out and tells them now.
    QWidget* gruppe = m_form.hinweisTS2->parentWidget();
    // The inner group layout is activated before the top-level one, so minimumSizeHint already
    // counts the hint's new visibility.
    gruppe->layout()->activate();
    gruppe->updateGeometry();
    layout()->activate();
    return minimumSizeHint().height();
}

void CDialogBauleistung::NormalizeStationTexts()
{
    for (QLineEdit* edit : {m_form.anfang, m_form.ende}) {
        // An edit that reads as no station keeps its text as typed; read ones are rewritten in the
        // item's current format and notation.
        const Eingabezahl station = LeseStation(edit->text(), QString(), m_Bauleistung.ProfilNr);
        if (station.Gelesen())
            edit->setText(m_Bauleistung.FormatStation(static_cast<float>(station.wert)));
    }
    // The object list is redrawn as well, so its stations show in the same format.
    RefillObjekte();
}

void CDialogBauleistung::RefillObjekte()
{
    m_form.objektListe->Fill(m_db, m_Bauleistung.ProfilNr, m_Bauleistung.PlusNotation);
}

void CDialogBauleistung::ShowStationFormat()
{
    // Profile numbers are counted one by one: no spacing, no notation.
    const bool km = !m_Bauleistung.ProfilNr;
    // Kilometre stations unlock the spacing edit and both notation buttons; profile numbers lock
    // all three.
    SetEditable(m_form.abstand, km);
    m_form.plus->setEnabled(km);
    m_form.dezimal->setEnabled(km);
}

void CDialogBauleistung::OnStationLeft(QLineEdit* edit, const QString& feld, QString& held)
{
    // Read as every other station entry reads it: 12+34 is 12 km 34 m, so
    // the range meets objects and sheets typed the same way. This dialog's
    // station messages carry no icon.
    const std::optional<float> station =
        StationVerlassen(edit, feld, m_Bauleistung.ProfilNr, held, MsgIcon::None);
    // An accepted station is shown in the item's format at once.
    if (station)
        edit->setText(m_Bauleistung.FormatStation(*station));
    // A text that is no station stays as typed and is not held.
    if (station || edit->text().isEmpty())
        held = edit->text();
}

void CDialogBauleistung::OnAbstandLeft()
{
    // Whole metres; anything else (12,7, 1.234, -5) stays as typed, for OK
    // to refuse by name.
    const Eingabezahl abstand = LeseGanzzahl(m_form.abstand->text(), QString(), kStationsabstand);
    // Only a read value is rewritten: 25 shows as its exact text, while 0 shows empty.
    if (abstand.Gelesen())
        m_form.abstand->setText(abstand.genau.IsPositiv() ? abstand.genau.Text() : QString());
}

void CDialogBauleistung::OnSollLeft()
{
    // Each target is rounded once to the decimal it keeps; a target kept as
    // 0 or less is none and shows empty.
    for (QLineEdit* edit : m_form.soll)
        edit->setText(ZahlFeldText(edit->text(), kSolldicke, kSollStellen, true));
}

void CDialogBauleistung::OnRautiefeLeft()
{
    // A depth the field cannot hold stays as typed, for OK to refuse by name.
    m_form.rautiefe->setText(ZahlFeldText(m_form.rautiefe->text(), kRautiefe, 1, true));
}

void CDialogBauleistung::OnNotation(bool plus)
{
    // The notation changes in the item at once; both stations and the object list are redrawn, and
    // the held texts follow the new display.
    m_Bauleistung.PlusNotation = plus;
    NormalizeStationTexts();
    m_strAnfang = m_form.anfang->text();
    m_strEnde = m_form.ende->text();
}

void CDialogBauleistung::ChangeStationFormat(bool profilNr)
{
    const bool before = m_Bauleistung.ProfilNr;
    // clicked has already moved the check to the other button, so restoring resets the flag and
    // checks the former button again.
    const auto restore = [&] {
        m_Bauleistung.ProfilNr = before;
        (before ? m_form.profilnummern : m_form.kilometer)->setChecked(true);
    };
    // Once any layer has measured sheets the format is locked, whatever the user answers.
    if (std::any_of(m_gemessen.begin(), m_gemessen.end(), [](bool g) { return g; })) {
        ShowMessage(QString::fromUtf8("Da zu dieser Bauleistung schon Aufmaßblätter existieren,\n"
                                      "kann das Stationsformat nicht mehr geändert werden!\n"),
                    MsgIcon::Exclamation);
        restore();
        return;
    }
    const MsgAnswer answer = ShowMessage(
        QString::fromUtf8("Bei einer Änderung des Stationsformats werden\n"
                          "sämtliche bisherigen Stationseingaben gelöscht!\n\n"
                          "Wollen Sie das Stationsformat tatsächlich ändern?"),
        MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    // No and Cancel both put the former format back.
    if (answer != MsgAnswer::Yes) {
        restore();
        return;
    }
    m_Bauleistung.ProfilNr = profilNr;
    m_form.anfang->clear();
    m_form.ende->clear();
    // Stations and spacing are emptied, as are their held texts, since a station typed in one
    // format has no meaning in the other.
    m_form.abstand->clear();
    m_strAnfang.clear();
    m_strEnde.clear();
    // Every object in the database object's list gets zero stations; the change stays in that list
    // until OK stores it.
    for (int i = 0; i < m_db.GetObjektCount(); ++i) {
        CBLObjekt objekt;
        m_db.GetObjektAt(i, objekt);
        objekt.Station_Anfang = 0;
        objekt.Station_Ende = 0;
        m_db.UpdateObjektInList(objekt);
    }
    RefillObjekte();
    // Spacing and notation are unlocked or locked to match the new format.
    ShowStationFormat();
}

void CDialogBauleistung::OnNewObjekt()
{
    // The checks run in order and only the first missing entry is reported, since an object needs
    // the scheme and the range.
    const std::pair<bool, const char*> checks[] = {
        {m_form.lza->currentText().isEmpty(), "Sie müssen ein Schema \"Lage zur Achse\" auswählen!"},
        {m_form.anfang->text().isEmpty(), "Sie müssen die Anfangsstation eintragen!"},
        {m_form.ende->text().isEmpty(), "Sie müssen die Endstation eintragen!"},
    };
    for (const auto& [missing, message] : checks) {
        if (missing) {
            ShowMessage(QString::fromUtf8(message), MsgIcon::Exclamation);
            return;
        }
    }
    // -1 asks for a new object; the scheme text and station format of the item as shown now go
    // with it.
    CDialogBauleistungObjekt dialog(m_db, QStringLiteral("Neues Objekt"), -1, m_Bauleistung.ProfilNr,
                                    m_Bauleistung.PlusNotation, m_form.lza->currentText(), this);
    if (dialog.exec() == QDialog::Accepted)
        RefillObjekte();
}

void CDialogBauleistung::OnEditObjekt()
{
    const int lfdNr = m_form.objektListe->GetSelectedId();
    // A negative id means no row is selected.
    if (lfdNr < 0)
        return;
    CDialogBauleistungObjekt dialog(m_db, QString::fromUtf8("Objekt ändern"), lfdNr,
                                    m_Bauleistung.ProfilNr, m_Bauleistung.PlusNotation,
                                    m_form.lza->currentText(), this);
    if (dialog.exec() == QDialog::Accepted)
        RefillObjekte();
}

void CDialogBauleistung::OnDeleteObjekt()
{
    const int lfdNr = m_form.objektListe->GetSelectedId();
    if (lfdNr < 0)
        return;
    if (ShowMessage(QString::fromUtf8("Soll das Objekt wirklich gelöscht werden?"), MsgIcon::Question,
                    MsgButtons::YesNoCancel)
        != MsgAnswer::Yes)
        return;
    // The object leaves only the database object's list; reject would discard that change together
    // with the rest.
    m_db.RemoveObjekt(static_cast<int16_t>(lfdNr));
    RefillObjekte();
}

void CDialogBauleistung::OnWeitereEinstellungen()
{
    // The item numbers are labelled with the mixes as chosen now.
    CBauleistung copy = m_Bauleistung;
    // The pointers follow the combos' index order: cover, binder, base 1, base 2, foundation.
    int16_t* mischung[] = {&copy.Deckschicht_ID, &copy.Binderschicht_ID, &copy.Tragschicht_ID,
                           &copy.Tragschicht2_ID, &copy.Fundschicht_ID};
    for (size_t i = 0; i < m_form.mischung.size(); ++i)
        DDX_CBItemDataShort(true, m_form.mischung[i], *mischung[i]);
    CDialogBauleistungWeitereEinstellungen dialog(m_db, copy, this);
    if (dialog.exec() == QDialog::Accepted)
        m_Bauleistung = dialog.GetBauleistung();
}

void CDialogBauleistung::OnImportMIT()
{
    // The import needs the work item stored; the dialog then goes on with it.
    if (!SaveBauleistung())
        return;
    AdoptStored();
    const CMITDatenImport::Ergebnis result = ImportMITDaten(m_db, m_Bauleistung, this);
    if (result.bStationGeaendert) {
        m_strAnfang = m_Bauleistung.FormatStation(m_Bauleistung.Station_Anfang);
        m_strEnde = m_Bauleistung.FormatStation(m_Bauleistung.Station_Ende);
        m_form.anfang->setText(m_strAnfang);
        m_form.ende->setText(m_strEnde);
        // The first or last object was widened with the range.
        RefillObjekte();
    }
    // Imported sheets lock the layers they measure and the scheme.
    m_gemessen = LeseGemesseneSchichten(m_db, m_id);
    FillLZACombo();
    FillLayerCombos();
    UpdateLayerControls();
}

void CDialogBauleistung::AdoptStored()
{
    // From now on the dialog edits the stored work item: a later OK updates
    // it and its objects instead of adding another one.
    m_id = m_Bauleistung.Bauleistung_ID;
    m_bNeu = false;
    m_db.GetBauleistung(m_Bauleistung);
    m_strGespeicherterName = m_Bauleistung.Name;
    m_form.objektListe->Init(m_db, m_id, m_Bauleistung.ProfilNr, m_Bauleistung.PlusNotation);
}

void CDialogBauleistung::OnDruckvorschau()
{
    // The request stays set after a refused OK, so a later OK returns it.
    m_bDruckvorschau = true;
    // accept runs SaveBauleistung; if it refuses, the dialog stays open.
    accept();
}

BauleistungEingaben CDialogBauleistung::Eingaben() const
{
    const BauleistungFormular& f = m_form;
    // Only raw texts and combo ids are gathered here; all reading and range checks belong to
    // BauleistungPruefung.
    BauleistungEingaben e;
    e.name = f.name->text();
    e.lzaId = f.lza->GetCurSelData();
    e.anfang = f.anfang->text();
    e.ende = f.ende->text();
    e.abstand = f.abstand->text();
    for (size_t i = 0; i < e.mischung.size(); ++i) {
        e.mischung[i] = f.mischung[i]->GetCurSelData();
        e.soll[i] = f.soll[i]->text();
    }
    e.rautiefe = f.rautiefe->text();
    e.absteigend = f.absteigend->isChecked();
    return e;
}

void CDialogBauleistung::FocusField(BauleistungFeld feld)
{
    QWidget* target = nullptr;
    switch (feld) {
    case BauleistungFeld::Name: target = m_form.name; break;
    case BauleistungFeld::Schema: target = m_form.lza; break;
    case BauleistungFeld::Anfang: target = m_form.anfang; break;
    case BauleistungFeld::Ende: target = m_form.ende; break;
    case BauleistungFeld::Abstand: target = m_form.abstand; break;
    case BauleistungFeld::Rautiefe: target = m_form.rautiefe; break;
    case BauleistungFeld::SollDS: target = m_form.soll[kSchichtDS]; break;
    case BauleistungFeld::SollBS: target = m_form.soll[kSchichtBS]; break;
    case BauleistungFeld::SollTS1: target = m_form.soll[kSchichtTS1]; break;
    case BauleistungFeld::SollTS2: target = m_form.soll[kSchichtTS2]; break;
    case BauleistungFeld::SollFS: target = m_form.soll[kSchichtFS]; break;
    // Keins moves the focus nowhere.
    case BauleistungFeld::Keins: break;
    }
    if (target)
        target->setFocus();
}

bool CDialogBauleistung::SaveBauleistung()
{
    // When the texts cannot be written, nothing is copied or checked.
    if (!TexteSchreibbar(*this))
        return false;
    CBauleistung& b = m_Bauleistung;
    // Fields that need no check go straight into the item; the checked ones reach it only through
    // Pruefen.
    b.Bemerkungen = m_form.bemerkungen->toPlainText();
    b.RautiefeOK = m_form.rautiefeOK->isChecked();
    b.SpAuswertung = m_form.spAuswertung->currentIndex();
    b.LZA_Typ = static_cast<int16_t>(m_form.lzaTyp->currentIndex());
    BauleistungEingaben eingaben = Eingaben();
    BauleistungPruefung pruefung(m_db);
    bool passed = false;
    {
        CWaitCursor wait;
        // Pruefen takes the inputs by reference and may change them, as the station texts written
        // back below show.
        passed = pruefung.Pruefen(eingaben, b, m_bNeu, m_strGespeicherterName);
    }
    // A reversed range shows swapped, whatever the later checks say.
    m_form.anfang->setText(eingaben.anfang);
    m_form.ende->setText(eingaben.ende);
    m_strAnfang = eingaben.anfang;
    m_strEnde = eingaben.ende;
    // A failed check may carry no message; then only the focus moves to the named field.
    if (!passed) {
        if (!pruefung.Meldung().isEmpty())
            ShowMessage(pruefung.Meldung(), MsgIcon::Exclamation);
        FocusField(pruefung.Feld());
        return false;
    }
    CWaitCursor wait;
    // A failed store returns without a message from this method, and m_bGespeichert stays as it
    // was.
    if (!SpeichereBauleistung(m_db, b))
        return false;
    // The flag is never reset, so after a stored import it stays true even when the dialog is
    // later cancelled.
    m_bGespeichert = true;
    return true;
}

void CDialogBauleistung::accept()
{
    if (SaveBauleistung())
        QDialog::accept();
}

void CDialogBauleistung::reject()
{
    // Object edits not yet stored are dropped from the database object's list before the dialog
    // closes.
    m_db.ClearObjekte();
    QDialog::reject();
}
