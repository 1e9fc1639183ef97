#pragma once
// A page of the deduction wizard and what the pages share. A page stores its
// fields when it is left, forward ("Weiter", "Beenden") or back ("Zurück");
// a store that fails (shown) keeps the user on the page.

#include "core/evaluation/AbzugTeilflaechen.h"
#include "core/evaluation/AbzugZeilen.h"
#include "gui/evaluation/CAbzugZeilenModel.h"

#include <QWizardPage>

class CAuswertung;
class CDb;

// The evaluation whose deduction record m_Abzug the pages edit, its deduction
// rows, and the partial areas of the third page with their table.
struct AbzugAssistentDaten
{
    AbzugAssistentDaten(CDb& db, CAuswertung& auswertung)
        : m_db(db), m_a(auswertung), m_Teilflaechen(db, auswertung, m_Zeilen),
          m_Model(m_Teilflaechen)
    {
    }

    CDb& m_db;
    CAuswertung& m_a;
    AbzugZeilen m_Zeilen;
    AbzugTeilflaechen m_Teilflaechen;
    CAbzugZeilenModel m_Model;
};

class CAbzugSeite : public QWizardPage
{
    Q_OBJECT

public:
    explicit CAbzugSeite(AbzugAssistentDaten& daten, QWidget* parent = nullptr);

    // Stores what the page shows; false (shown) keeps the page.
    virtual bool Verlassen() = 0;

    bool validatePage() override;
    // Going back keeps what the page shows: it has been stored already.
    void cleanupPage() override;

protected:
    AbzugAssistentDaten& m_daten;
};
