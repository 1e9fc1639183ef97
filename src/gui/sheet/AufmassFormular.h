#pragma once
// The controls of the measurement-sheet view's form and their layout: the
// device group with the last calibration, the group of the five measuring
// systematics over their counter-poles, the measurement grid, and below it
// the stations, date and place, then the internal remarks beside the
// function check, the hint on missing values and the buttons "OK" and
// "Abbrechen", in tab order from top to bottom. The grid takes the extra
// width and height; the rows below it move down and the check box, hint and
// buttons follow the right edge.

#include <QSize>

#include <array>

class CDatumEdit;
class CJGridCtrl;
class JCComboBox;
class JComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

class AufmassFormular
{
public:
    static constexpr int kSeries = 5;

    // Builds the controls and layouts on the form, which owns them.
    explicit AufmassFormular(QWidget* form);

    // The size at which the form shows the grid's columns whole, in the
    // font of `widget`, before any form exists: the main window's first size
    // asks for it where the screen allows. The form itself takes any size
    // down to its layout's minimum, which fits a laptop screen.
    static QSize PreferredSizeIn(const QWidget* widget);

    QWidget* m_pForm;
    JCComboBox* m_pGeraetetyp;
    // The calibration date, or in its place the device's calibration text.
    QStackedWidget* m_pKalibrierungStack;
    CDatumEdit* m_pKalibrierung;
    QLineEdit* m_pLastcalib;
    std::array<JComboBox*, kSeries> m_pMesssystematik{};
    std::array<JCComboBox*, kSeries> m_pGegenpol{};
    CJGridCtrl* m_pGrid;
    QLineEdit* m_pStationVon;
    QLineEdit* m_pStationBis;
    CDatumEdit* m_pDatum;
    QLineEdit* m_pOrt;
    QPlainTextEdit* m_pBemerkungen;
    QCheckBox* m_pPruefOK;
    QLabel* m_pHinweis;
    QPushButton* m_pOK;
    QPushButton* m_pAbbrechen;
};
