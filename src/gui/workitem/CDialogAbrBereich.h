#pragma once
// "Korvanex - Abrechnungs-Bereiche": the billing areas of the current work
// item. New and changed areas are written by the edit dialog, a deleted one
// at once after its question; OK restricts the evaluation it was handed to
// the chosen area.

#include <QDialog>

class CAuswertung;
class CDb;
class CListAbrBereiche;

class CDialogAbrBereich : public QDialog
{
    Q_OBJECT

public:
    // auswertung: the evaluation of the current work item that OK restricts
    // (not owned). exec() gives QDialog::Accepted when it was restricted to
    // an area: its m_nAbrBerID and row range are set.
    CDialogAbrBereich(CDb& db, CAuswertung& auswertung, QWidget* parent = nullptr);

    void accept() override;

private:
    void OnNeuerBereich();
    void OnBereichAendern();
    void OnBereichLoeschen();
    // Opens the edit dialog; refills the list when it wrote the area.
    void EditArea(int id, const QString& text);

    CDb& m_db;
    CAuswertung& m_auswertung;
    CListAbrBereiche* m_pList;
};
