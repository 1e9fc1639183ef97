#pragma once
// The question whether a construction project is to be deleted or archived:
// a modal box without title bar with "Löschen", "Archivieren" (the default)
// and "Abbrechen" (also Esc). It only reports the choice; the caller acts.
//
// Use: CMsgLoeschenArchivieren box(parent); if (box.exec() == QDialog::Accepted)
//     box.GetAuswahl() is kLoeschen or kArchivieren.

#include <QDialog>

class QPushButton;

class CMsgLoeschenArchivieren : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kLoeschen = 0;
    static constexpr int kArchivieren = 1;

    explicit CMsgLoeschenArchivieren(QWidget* parent = nullptr);

    int GetAuswahl() const { return m_nAuswahl; }

    QPushButton* LoeschenButton() const { return m_pLoeschen; }
    QPushButton* ArchivierenButton() const { return m_pArchivieren; }
    QPushButton* AbbrechenButton() const { return m_pAbbrechen; }

private:
    void Choose(int auswahl);

    int m_nAuswahl = kArchivieren;
    QPushButton* m_pLoeschen;
    QPushButton* m_pArchivieren;
    QPushButton* m_pAbbrechen;
};
