#pragma once
// Creates or edits one billing area of the current work item: its client,
// cost centre and its run of measuring points, chosen by running number from
// the measured rows of the evaluation or derived from typed stations; each
// end's number and station follow each other. OK writes the area at once.

#include "core/workitem/AbrBereichPunkte.h"
#include "core/model/CAG.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CBauleistung.h"

#include <QDialog>

#include <optional>
#include <vector>

class CAuswertung;
class CDb;
class LfdNrListModel;
class QComboBox;
class QLineEdit;

class CDialogAbrBereichBearbeiten : public QDialog
{
    Q_OBJECT

public:
    // auswertung: the evaluation whose measured rows offer the running
    // numbers (not owned; it must have at least one); abrBerId: the area to
    // edit, -1 for a new one; title: the caption. exec() gives
    // QDialog::Accepted when the area was written.
    CDialogAbrBereichBearbeiten(CDb& db, const CAuswertung& auswertung, int abrBerId,
                                const QString& title, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildLayout();
    void InitFields();
    void FillVonCombo(int bis);
    void FillBisCombo(int von);
    void FillAGCombo();
    void ReadFields();
    void ShowFields();
    void ShowAG();
    float ParseStation(const QString& text) const;
    QString FormatStation(float station) const;
    QString StationOfLfdNr(int lfdNr) const;
    // Shows a station text and holds it as the field's former text.
    static void ShowStation(QLineEdit* edit, QString& gehalten, const QString& text);
    // A station edit being left: the station it holds, or nothing. A
    // refused station gives the field back its former text.
    std::optional<float> StationLeft(QLineEdit* edit, const char* feld, QString& gehalten);
    void OnVonChosen();
    void OnBisChosen();
    void ChooseVon(int n);
    void ChooseBis(int n);
    void OnAGChosen();
    void OnAnfangLeft();
    void OnEndeLeft();
    bool CompleteRange();

    CDb& m_db;
    int m_nAbrBerID;
    // Running numbers of the measured evaluation rows, in row order.
    std::vector<int> m_lfdNr;
    int m_nMaxLfdNr = 0;
    AbrBereichPunkte m_punkte;
    CBauleistung m_Bauleistung;
    CAbrBereich m_Bereich;
    CAG m_AG;
    // The chosen first and last running numbers; -1 for none.
    int m_nVon = -1;
    int m_nBis = -1;
    // The station texts as last shown or taken, given back after a station
    // refused when its field is left.
    QString m_strAnfang;
    QString m_strEnde;

    QLineEdit* m_pName;
    QComboBox* m_pAG;
    QLineEdit* m_pAG2;
    QLineEdit* m_pAG3;
    QLineEdit* m_pKostenstelle;
    QComboBox* m_pVon;
    QComboBox* m_pBis;
    LfdNrListModel* m_pVonModel;
    LfdNrListModel* m_pBisModel;
    QLineEdit* m_pAnfang;
    QLineEdit* m_pEnde;
};
