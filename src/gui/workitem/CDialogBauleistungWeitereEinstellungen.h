#pragma once
// "Weitere Einstellungen der Bauleistung": the settings of a work item the
// work-item dialog does not show: contractor, client, regulations, cost
// centre and item numbers, QA number, device, method and counter-pole,
// Baulos size and options. It edits a copy of the record and writes nothing.

#include "gui/dialogs/CDialogDbStd.h"
#include "core/model/CBauleistung.h"

#include <array>

class QLabel;

class CDialogBauleistungWeitereEinstellungen : public CDialogDbStd
{
    Q_OBJECT

public:
    // bauleistung: the record to edit (copied). After QDialog::Accepted the
    // opener takes GetBauleistung() back; after a cancel nothing changed.
    CDialogBauleistungWeitereEinstellungen(CDb& db, const CBauleistung& bauleistung,
                                           QWidget* parent = nullptr);

    const CBauleistung& GetBauleistung() const { return m_Bauleistung; }

    void accept() override;

private:
    void BuildLayout();
    void ShowBauleistung();
    void OnZTVAChosen();

    CBauleistung m_Bauleistung;
    JCComboBox* m_pGegenpol;
    QLineEdit* m_pKostenstelle;
    // Item numbers OZ1 to OZ5 and the mix names beside them.
    std::array<QLineEdit*, 5> m_pOZ;
    std::array<QLabel*, 5> m_pOZLabel;
};
