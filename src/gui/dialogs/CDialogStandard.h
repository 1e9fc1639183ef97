#pragma once
// "Standardwerte vorgeben": the defaults new projects and work items take
// over, the currency and place of evaluations, the rules of compensation
// and deduction, what printouts leave out, four options and the special
// evaluation. It edits a copy of the cached defaults; only a successful
// write makes the copy the cache.

#include "gui/dialogs/CDialogDbStd.h"
#include "core/model/StandardData.h"

#include <array>

class QComboBox;

class CDialogStandard : public CDialogDbStd
{
    Q_OBJECT

public:
    // dbFolder: the database folder shown. exec() gives QDialog::Accepted
    // when the defaults were written (or already held).
    CDialogStandard(CDb& db, const QString& dbFolder, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildLayout(const QString& dbFolder);
    QGroupBox* RadioPairBox(const QString& title, const QString& text, QRadioButton* a,
                            QRadioButton* b);
    void FillCombos();
    void FillWaehrung();
    void FillOrt();
    void ShowStandard();
    void UpdateOptionControls();
    void OnZTVAChosen();

    Standard_Data m_Standard;
    JCComboBox* m_pWaehrung;
    JCComboBox* m_pOrt;
    QCheckBox* m_pAuswAG;
    QCheckBox* m_pAuswAN;
    QCheckBox* m_pAufmKopf;
    QCheckBox* m_pAufmAGAN;
    // Compensation of the layer directly above (0) or of all above (1);
    // partial area typed (0) or computed (1); EP from the summed unit price
    // (0) or from the single layers (1).
    std::array<QRadioButton*, 2> m_pAusgleich;
    std::array<QRadioButton*, 2> m_pTeilflaeche;
    std::array<QRadioButton*, 2> m_pEP;
    QComboBox* m_pSpAuswertung;
};
