#pragma once
// The level list of the levelling import ("Liste der Ebenen"): the user
// assigns the survey's level codes to the layer boundaries, chooses one or
// more levelling files and checks what was read: the station range, the
// position scheme the lateral positions fit and the points per level and
// position.

#include "core/exchange/d66Liste.h"
#include "core/model/CBauleistung.h"

#include <QDialog>

class CDb;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CImpIList : public QDialog
{
    Q_OBJECT

public:
    // Shows the work item's scheme and range and the codes; a layer the
    // work item lacks gets code 0 and cannot be edited.
    CImpIList(QWidget* parent, const CBauleistung& bauleistung, CDb& db, const CEbenenCodes& codes);

    // The level names in the order of the codes.
    static QString EbenenName(int ebene);

    // After "&Importieren": the points read (evaluated) with the codes as
    // typed, the files they were read from, and the time of the last
    // readable file (now when none was).
    d66Liste m_Liste;
    QStringList m_Dateien;
    qint64 m_nDateiZeit = 0;

    QString m_strLZA;
    QString m_strStationAnfang;
    QString m_strStationEnde;
    QString m_strDatenLZA;
    QString m_strDatenAnfang;
    QString m_strDatenEnde;
    int m_nStatistik[CEbenenCodes::kAnzahl][d66Liste::kSpalten] = {};
    QString m_strSpalte[d66Liste::kSpalten];

private:
    void BuildLayout();
    QLayout* BuildGrid();
    void OnDatenAuswaehlen();
    void OnImportieren();
    void ShowDaten();
    // With save the codes typed go into the list; else every member is shown.
    void UpdateData(bool save);

    CBauleistung m_Bauleistung;
    QSpinBox* m_pCode[CEbenenCodes::kAnzahl] = {};
    QLineEdit* m_pStatistik[CEbenenCodes::kAnzahl][d66Liste::kSpalten] = {};
    QLineEdit* m_pSpalte[d66Liste::kSpalten] = {};
    QLineEdit* m_pLZA;
    QLineEdit* m_pStationAnfang;
    QLineEdit* m_pStationEnde;
    QLineEdit* m_pDatenLZA;
    QLineEdit* m_pDatenAnfang;
    QLineEdit* m_pDatenEnde;
};
