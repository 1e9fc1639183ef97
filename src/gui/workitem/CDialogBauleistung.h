#pragma once
// The work-item dialog: creates a work item of the current project or edits
// one: name, position scheme, stationing, layers with mixes and targets,
// texture depth, special evaluation, remarks and its objects. OK checks
// everything and stores the work item with its objects as one change; until
// then only the object list of the database object holds edits.

#include "gui/workitem/BauleistungFormular.h"
#include "core/workitem/BauleistungListen.h"
#include "core/workitem/BauleistungPruefung.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"

#include <QDialog>

class CDb;
class QLineEdit;

class CDialogBauleistung : public QDialog
{
    Q_OBJECT

public:
    // caption: "Neue Bauleistung" or "Bauleistung bearbeiten"; id: the work
    // item to edit, -1 for a new one of the current project; gemessen: which
    // layers its sheets measure (LeseGemesseneSchichten; all false for a new
    // one). exec() gives QDialog::Accepted when the work item was stored; a
    // new one is then the current work item.
    CDialogBauleistung(CDb& db, const QString& caption, int32_t id,
                       const GemesseneSchichten& gemessen, QWidget* parent = nullptr);

    // Whether the dialog was confirmed through "Druckvorschau".
    bool IsDruckvorschau() const { return m_bDruckvorschau; }
    // Whether the work item was stored, also when the dialog was cancelled
    // after a device-file import (which stores it first and keeps it).
    bool IsGespeichert() const { return m_bGespeichert; }

    void accept() override;
    void reject() override;

private:
    void Connect();
    void Open();
    void ShowBauleistung();
    void FillLZACombo();
    void FillLayerCombos();
    void UpdateLayerControls();
    // Shows or hides the hint on base course 2; the dialog gives back the
    // room the hint took when it goes.
    void ShowHinweisTS2(bool show);
    // The smallest height the layout allows now.
    int SmallestHeight();
    void NormalizeStationTexts();
    void ShowStationFormat();
    void OnStationLeft(QLineEdit* edit, const QString& feld, QString& held);
    void OnAbstandLeft();
    void OnSollLeft();
    void OnRautiefeLeft();
    void OnNotation(bool plus);
    void ChangeStationFormat(bool profilNr);
    void RefillObjekte();
    void OnNewObjekt();
    void OnEditObjekt();
    void OnDeleteObjekt();
    void OnWeitereEinstellungen();
    void OnImportMIT();
    void AdoptStored();
    void OnDruckvorschau();
    BauleistungEingaben Eingaben() const;
    bool SaveBauleistung();
    void FocusField(BauleistungFeld feld);

    CDb& m_db;
    int32_t m_id;
    bool m_bNeu;
    GemesseneSchichten m_gemessen;
    bool m_bDruckvorschau = false;
    bool m_bGespeichert = false;
    CBaumassnahme m_Baumassnahme;
    CBauleistung m_Bauleistung;
    // The name the work item has in the database.
    QString m_strGespeicherterName;
    // The station texts as last committed, restored after a refused value.
    QString m_strAnfang;
    QString m_strEnde;
    BauleistungFormular m_form;
};
