#pragma once
// The controls of the work-item dialog, named and laid out: project and
// work-item name, scheme, stationing, layers with their targets, special
// evaluation, remarks, objects and the buttons. The dialog owns it and
// gives the controls their behaviour.

#include <array>

class CListObjekte;
class JComboBox;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

struct BauleistungFormular
{
    // Creates the controls as children of the dialog and lays them out.
    explicit BauleistungFormular(QDialog* dialog);

    QLineEdit* baumassnahme;
    QLineEdit* name;
    JComboBox* lza;
    QComboBox* lzaTyp;
    QLineEdit* anfang;
    QLineEdit* ende;
    QRadioButton* kilometer;
    QRadioButton* profilnummern;
    QRadioButton* plus;
    QRadioButton* dezimal;
    QRadioButton* aufsteigend;
    QRadioButton* absteigend;
    QLineEdit* abstand;
    QCheckBox* rautiefeOK;
    QLineEdit* rautiefe;
    // Layers in the order of BauleistungSchicht: surface course, binder
    // course, base course 1, base course 2, foundation layer.
    std::array<JComboBox*, 5> mischung;
    std::array<QLineEdit*, 5> soll;
    QComboBox* spAuswertung;
    QLabel* hinweisTS2;
    QLabel* markeTS2;
    QPlainTextEdit* bemerkungen;
    CListObjekte* objektListe;
    QPushButton* neuesObjekt;
    QPushButton* objektAendern;
    QPushButton* objektLoeschen;
    QPushButton* weitereEinstellungen;
    QPushButton* importMIT;
    QPushButton* druckvorschau;
    QPushButton* ok;
    QPushButton* abbrechen;

private:
    QGroupBox* BuildStationierung(QDialog* dialog);
    QGroupBox* BuildSchichten(QDialog* dialog);
    QGroupBox* BuildObjekte(QDialog* dialog);
};
