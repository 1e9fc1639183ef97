#pragma once
// Edits the remark of each measuring point of the evaluation. A remark is
// stored in its point as soon as the field is left (or the dialog closed
// with OK), not at the end; the point chosen last is chosen again on the next
// opening during the same run. A remark with a character the program's
// files cannot hold is not stored: OK or choosing another point refuses it.

#include <QDialog>

class CAuswertung;
class CDb;
class QComboBox;
class QLineEdit;

class CDialogBemerkungen : public QDialog
{
    Q_OBJECT

public:
    // Typed remarks are limited to this many characters; a longer stored
    // remark is shown whole, may be shortened but not lengthened.
    static constexpr int kMaxZeichen = 50;

    CDialogBemerkungen(CDb& db, CAuswertung& auswertung, QWidget* parent = nullptr);

    void accept() override;

    // The entry chosen last in this run (0 at start).
    static int GetGemerkterIndex();

private:
    // Shows the remark of the chosen entry once the one shown is stored; a
    // remark that could not be stored keeps its own entry chosen.
    void OnAuswahl(int index);
    // Stores the text of the remark field into the row it shows and its point,
    // when it differs; false when it holds a character the program's files
    // cannot hold or the point could not be written (shown).
    bool Speichern();

    CDb& m_db;
    CAuswertung& m_a;
    QComboBox* m_pPunkt;
    QLineEdit* m_pBemerkung;
    int m_nZeile = -1; // evaluation row the remark field shows
};
