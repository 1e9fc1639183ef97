#pragma once
// The project dialog: creates a construction project or edits one, with the
// contractor and client its new work items take over, remarks and cost
// centre. OK checks the entries and writes the project; a failed write
// keeps the dialog open with the entries.

#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CBaumassnahme.h"

#include <QDialog>

class CDb;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class CDialogBaumassnahme : public QDialog
{
    Q_OBJECT

public:
    // caption: "Neue Baumaßnahme" or "Baumaßnahme bearbeiten"; id: the
    // project to edit, -1 for a new one. exec() gives QDialog::Accepted
    // when the project was written; a new project is then the current one.
    CDialogBaumassnahme(CDb& db, const QString& caption, int32_t id, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildLayout();
    void ShowBaumassnahme();
    void FillAGCombo();
    void FillANCombo();
    void OnAGChosen();
    void OnANChosen();
    void ShowAddressLines();
    bool IsNameTaken(const QString& name);
    bool SaveBaumassnahme();

    CDb& m_db;
    int32_t m_id;
    CBaumassnahme m_Baumassnahme;
    CAG m_AG;
    CAN m_AN;
    int m_nAGID = -1;
    int m_nANID = -1;

    QLineEdit* m_pName;
    QComboBox* m_pAN;
    QLineEdit* m_pAN2;
    QLineEdit* m_pAN3;
    QComboBox* m_pAG;
    QLineEdit* m_pAG2;
    QLineEdit* m_pAG3;
    QPlainTextEdit* m_pBemerkungen;
    QLineEdit* m_pKostenstelle;
};
