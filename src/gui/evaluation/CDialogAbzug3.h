#pragma once
// Deduction wizard, page 3 "Abzugsberechnung - zugehörige Teilflächen
// (Einzelwerte)": the layers deducted by single values, the partial area per
// layer and the table of the points below a limit with their partial areas.
// The page's state and rules are AbzugTeilflaechen's; the page shows them.

#include "gui/evaluation/CAbzugSeite.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableView;

class CDialogAbzug3 : public CAbzugSeite
{
    Q_OBJECT

public:
    explicit CDialogAbzug3(AbzugAssistentDaten& daten, QWidget* parent = nullptr);

    void initializePage() override;
    // Checks the areas typed, the choice and the missing areas (a message
    // and the focus on the field, or the table at the first row without
    // area, keep the page), then stores.
    bool validatePage() override;
    // Stores record, defaults and the points' areas in one transaction; a
    // refused area keeps the page with the focus on its field.
    bool Verlassen() override;

private:
    static constexpr int kSpalten = 6;

    void Aktualisiere();
    void OnFlaeche();
    void OnSlotFlaeche(int spalte);
    // False (refusal shown) when an area is no figure; its field has the focus.
    bool PruefeZahlen();
    void ZeigeZelle(int zeile, int slot);

    QLineEdit* m_pFlaeche;
    QRadioButton* m_pEingegeben;
    QRadioButton* m_pErrechnet;
    std::array<QCheckBox*, kSpalten> m_pCheck{};
    std::array<QLineEdit*, kSpalten> m_pSlotFlaeche{};
    std::array<QLineEdit*, kSpalten> m_pAnzahl{};
    QTableView* m_pTabelle;
};
