#pragma once
// The controls of the selection view's form and their layout: the program
// picture and a side strip, the groups "Baumaßnahme" (project list, info,
// buttons), "Bauleistung" (work-item combo box, info, "Auswertung",
// buttons) and "Aufmaßblatt" (sheet list, buttons), in tab order from top to
// bottom. Sizes follow the dialog units of the form's font. Growing, the
// lists and info texts take the width beside their buttons, and the extra
// height goes half to the project list and half to the sheet list.

#include <QSize>

class CListAufmassblaetter;
class JComboBox;
class ListBM;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class AuswahlFormular
{
public:
    // Builds the controls and layouts on the form, which owns them.
    explicit AuswahlFormular(QWidget* form);

    // The size the form was designed for, below which it scrolls.
    QSize DesignedSize() const;

    QWidget* m_pForm;
    ListBM* m_pListBM;
    QPlainTextEdit* m_pInfoBaumassnahme;
    QPushButton* m_pNeuBaumassnahme;
    QPushButton* m_pBearbeitenBaumassnahme;
    QPushButton* m_pLoeschenBaumassnahme;
    JComboBox* m_pComboBauleistung;
    QPlainTextEdit* m_pInfoBauleistung;
    QPushButton* m_pAuswertung;
    QPushButton* m_pNeuBauleistung;
    QPushButton* m_pBearbeitenBauleistung;
    QPushButton* m_pLoeschenBauleistung;
    CListAufmassblaetter* m_pListAufmassblaetter;
    QPushButton* m_pNeuAufmassblatt;
    QPushButton* m_pBearbeitenAufmassblatt;
    QPushButton* m_pLoeschenAufmassblatt;
    QPushButton* m_pAlleAusdrucken;
};
