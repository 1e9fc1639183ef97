#pragma once
// The price deduction in four pages: unit prices, total areas (mean values),
// partial areas (single values) and the result. Every page stores the
// evaluation's deduction record when it is left, forward or back; "Abbrechen"
// keeps what earlier pages stored. The result page can ask for the print
// preview of the deduction report (CDb::m_bAbzugVorschau).

#include "gui/evaluation/CAbzugSeite.h"

#include <QWizard>

class CAuswertung;
class CDb;

class CAbzugAssistent : public QWizard
{
    Q_OBJECT

public:
    enum Seite { kSeite1, kSeite2, kSeite3, kSeite4 };

    // zumErgebnis: the pages 1 to 3 are gone through as the wizard is
    // shown, so it opens on the result (back from the print preview); it
    // stops early on a page that cannot be left.
    CAbzugAssistent(CDb& db, CAuswertung& auswertung, bool zumErgebnis, QWidget* parent = nullptr);
    ~CAbzugAssistent() override;

    // The record in memory goes back to what the file holds.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnSeite(int id);
    void OnZurueck();
    void OnDruckvorschau();

    AbzugAssistentDaten m_daten;
    bool m_bZumErgebnis;
};
