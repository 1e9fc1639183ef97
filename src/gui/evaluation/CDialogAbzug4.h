#pragma once
// Deduction wizard, page 4 "Abzugsberechnung - Ergebnis": unit prices,
// single-value and mean-value deductions, the larger of the two per layer and
// their sum, as AbzugRechner computes them for the deduction report too; and
// how the package prices of "Decke" and "Decke + TS" are formed.

#include "core/evaluation/AbzugRechner.h"
#include "gui/evaluation/CAbzugSeite.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

class CDialogAbzug4 : public CAbzugSeite
{
    Q_OBJECT

public:
    explicit CDialogAbzug4(AbzugAssistentDaten& daten, QWidget* parent = nullptr);

    void initializePage() override;
    // Stores the record ("Beenden", "Druckvorschau", "Zurück").
    bool Verlassen() override;

private:
    static constexpr int kSpalten = 6;
    // Result rows: offered price, billing price, single values, mean value, maximum.
    static constexpr int kZeilen = 5;

    void ShowResult();

    AbzugRechner m_Rechner;
    std::array<std::array<QLineEdit*, kSpalten>, kZeilen> m_pWert{};
    QLineEdit* m_pSumme;
    std::array<QLabel*, kZeilen + 1> m_pWaehrung{};
    QRadioButton* m_pAEP;
    QRadioButton* m_pEP;
};
