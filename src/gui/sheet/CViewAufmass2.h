#pragma once
// The measurement-sheet view: edits one sheet of the current work item, its
// header (device, the systematics and counter-pole of the five series,
// stations, date, calibration, place, function check, internal remarks) and
// its measurements in the grid, one row per measuring point with the layer
// thicknesses computed as the values are typed. It loads the current sheet
// of the database each time it is shown (a sheet id of -1 is a new sheet),
// stores it on "OK", "Speichern", printing, "Hauptmenü" and closing the
// window, and leaves with "Abbrechen" without storing (what a print stored
// stays stored, and the question says so).
//
// The grid rules (pattern, rows, store) live in sheet/; this class joins them
// to the controls. Grid commands are in CViewAufmass2Grid.cpp, load and
// store in CViewAufmass2Laden.cpp.

#include "gui/app/CViewBase.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/LZAList.h"
#include "core/sheet/AufmassKontext.h"
#include "gui/sheet/AufmassFormular.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class CDatumEdit;
class CDb;
class CMessung;
class QLineEdit;
class QMenu;

class CViewAufmass2 : public CViewBase
{
    Q_OBJECT

public:
    explicit CViewAufmass2(QWidget* parent = nullptr);
    ~CViewAufmass2() override;

    int GetViewType() const override { return ViewType::Aufmass; }
    // Takes the application's database; see InitialUpdate.
    void OnInitialUpdate() override;
    // LoadAufmassblatt; the grid takes the keyboard.
    void OnShowView() override;
    // "Hauptmenü" and closing the window store the sheet as "OK" does.
    void ReturnToMain() override;

    // Works on this database from now on (the application's, or a test's).
    void InitialUpdate(CDb& db);

    // Loads the work item and the current sheet of the database and fills
    // the header and the grid; not modified afterwards.
    void LoadAufmassblatt();
    // Stores header and rows in one transaction, a cell still being typed
    // in included; false (shown, nothing written, the view keeps its data)
    // when that fails.
    bool SaveAufmassblatt();

    void OnOK();
    // Leaves without storing; asks first while the sheet is modified.
    void OnCancel();
    void OnSave();
    // Stores the sheet (the view stays), then prints it or shows its
    // preview; nothing is printed when the store fails.
    void OnPrint(bool preview);

    bool IsModified() const { return m_bModified; }
    const AufmassFormular& Form() const { return m_form; }
    CJGridCtrl& Grid() const { return *m_form.m_pGrid; }
    const CAufmassblatt& GetAufmassblatt() const { return m_aufmassblatt; }
    float GetMaxStation() const { return m_fMaxStation; }
    // The row menu of the grid (right click or menu key on a row).
    QMenu* PopupMenu() const { return m_pPopup; }

    // The grid cell being typed in takes its text, as after Enter.
    void CommitPendingEdit() override;
    bool UpdateCommand(CommandId id, CommandState& state) override;
    void RunCommand(CommandId id) override;

private:
    AufmassKontext Kontext() const;

    // ---- header ----
    // Moves the controls into the members (true) or the members into the
    // controls (false).
    void UpdateData(bool save);
    void FillHeaderControls();
    void FillMesssystematikCombo(int series, bool enabled);
    void ApplyMesssystematik();
    void OnSelChangeGeraetetyp();
    void OnKillFocusStationVon();
    void OnKillFocusStationBis();
    // The refusal of the station in the edit when it lies outside the work
    // item and is not `bisher`, the one the sheet holds; empty otherwise.
    QString StationAusserhalb(const char* feld, const QLineEdit* edit, float bisher) const;
    // False (shown, the edit focused) when a station edit holds a station
    // outside the work item.
    bool CheckStationRange();
    // The header fields the user edits, into the sheet record.
    void TakeHeaderFields();
    // The day the date field gives the sheet; nothing keeps the stored value.
    std::optional<QDate> DateToStore(const CDatumEdit& edit) const;
    void SetModified();
    // The enable states of the commands follow the sheet's.
    void UpdateCommandStates() const;
    // What "Abbrechen" asks: after a print or preview stored the sheet, that
    // it stays stored, and whether changes made since are lost.
    QString CancelQuestion() const;
    // The systematics and counter-pole lists, the systematics over the
    // value columns and the calibration date or text: the cell states
    // without the rows.
    void UpdateHeaderStates();
    void ShowKalibrierung();
    void ConnectControls();

    // ---- load and store (CViewAufmass2Laden.cpp) ----
    // The sheet's range among the other sheets; false when a new sheet
    // finds no room.
    bool ComputeStationRange();
    // False when the measurements could not be read (shown).
    bool FillGrid();
    void LeaveLater();

    // ---- grid (CViewAufmass2Grid.cpp) ----
    void SetupGrid();
    void RecalcRow(int row);
    void UpdateCellStates();
    void RenumberRows();
    // The commands of the row menu; Ctrl+U fills down as well.
    void OnFillDown();
    void OnInsertEmptyRow();
    void OnCopyRows();
    void OnPasteRows();
    void OnDeleteRows();
    void OnDuplicateRows();
    void BuildPopupMenu();
    void OnGridRClick(int row, const QPoint& globalPos);
    void OnGridEndEdit(int row);
    void RecalcRows(int first, int count);
    void EndRowCommand();
    void WriteSystematikHeader();

    static constexpr const char* kFeldVon = "Station (Anfang)";
    static constexpr const char* kFeldBis = "Station (Ende)";

    CDb* m_pDb = nullptr;
    AufmassFormular m_form;
    QMenu* m_pPopup = nullptr;
    CBauleistung m_bauleistung;
    CAufmassblatt m_aufmassblatt;
    std::array<int, CAufmassblatt::kSeries> m_nMesssystematik{1, 3, 11, 15, 31};
    LZAList m_lza;
    CGeraetetyp m_geraetetyp;
    QString m_strOrt;
    QString m_strBemerkungen;
    bool m_bPruefOK = false;
    bool m_bPresetStation = false;
    bool m_bPresetLZA = true;
    bool m_bPresetStationEnabled = false;
    bool m_bNewAufmassblatt = false;
    bool m_bModified = false;
    // A print or preview stored the sheet in this visit of the view (and no
    // "Speichern" since), and whether anything was changed after it.
    bool m_bStoredForPrint = false;
    bool m_bChangedAfterPrint = false;
    // The work item, the sheet and its measurements were read: only such a
    // sheet is stored (a partly read one would lose what was not read).
    bool m_bLoaded = false;
    // Set while the view itself writes into its controls, which is no edit.
    bool m_bFilling = false;
    float m_fMinStation = 0;
    float m_fMaxStation = 0;
};
