#pragma once
// Base of the work-item settings and the defaults dialog: the controls both
// share (contractor and client with their address lines, the regulations,
// QA number, device type and method, the Baulos size and four options) with
// their fills and the locking of the ZTVT a ZTV Asphalt choice brings.
// Each dialog lays them out with its own controls.

#include "gui/dialogs/CDialogDb0.h"
#include "core/model/CBaulos.h"

#include <array>

class JCComboBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class CDialogDbStd : public CDialogDb0
{
    Q_OBJECT

protected:
    CDialogDbStd(CDb& db, QWidget* parent);

    // Layout blocks of the shared controls.
    QGroupBox* AdressenBox();
    QGroupBox* VorschriftenBox();
    QGroupBox* MessgeraetBox();
    QGroupBox* BaulosBox();
    QGroupBox* OptionenBox();

    // Fills a list and selects the id; with `leer` an empty first entry
    // (id -1) comes first. Lists named sorted are sorted by text.
    void FillAN(int16_t id);
    void FillAG(int16_t id);
    void FillZTVA(bool leer, int id);
    void FillZTVT(bool leer, int id);
    void FillTPD(bool leer, int id);
    void FillQSNr(int id);
    void FillGeraetetyp(int16_t id);
    void FillMessmethode(int16_t id);
    // The chosen contractor's or client's address lines.
    void ShowAN();
    void ShowAG();
    // When `forced` names a ZTVT, ztvtId becomes it, the ZTVT list shows it
    // and is locked; with -1 the list is open.
    void LockZTVT(int16_t& ztvtId, int forced);
    // The work item's ZTV Asphalt rule (ForcedZTVT) for the chosen row.
    void ApplyZTVA(int16_t& ztvtId);

    // The Baulos as shown; reading it back unchanged gives it unchanged
    // (also a stored type the radios cannot show, such as none yet). False
    // after refusing an area that is no number (shown, the focus on it).
    void ShowBaulos(const CBaulos& baulos);
    bool ReadBaulos(CBaulos& baulos);
    void UpdateBaulosArea();
    // Bits 1, 2, 4, 8 of the flags shown and read; other bits are the
    // caller's.
    void ShowOptions(int32_t flags);
    int32_t ReadOptions() const;

    JCComboBox* m_pAN;
    QLineEdit* m_pAN2;
    QLineEdit* m_pAN3;
    JCComboBox* m_pAG;
    QLineEdit* m_pAG2;
    QLineEdit* m_pAG3;
    JCComboBox* m_pZTVA;
    JCComboBox* m_pZTVT;
    JCComboBox* m_pTPD;
    JCComboBox* m_pQSNr;
    JCComboBox* m_pGeraetetyp;
    JCComboBox* m_pMessmethode;
    std::array<QRadioButton*, 3> m_pBaulos;
    QLineEdit* m_pBaulosM2;
    std::array<QCheckBox*, 4> m_pOptionen;

private:
    int BaulosRadio() const;

    CBaulos m_baulosShown;
    QString m_strBaulosM2Shown;
};
