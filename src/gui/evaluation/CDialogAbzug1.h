#pragma once
// Deduction wizard, page 1 "Abzugsberechnung - Einheitspreise": the offered
// unit prices of the layers and the currency. The record starts at its stored
// currency (a new one at the default); leaving stores the currency shown.

#include "gui/evaluation/CAbzugSeite.h"

#include <array>

class JComboBox;
class QLabel;
class QLineEdit;

class CDialogAbzug1 : public CAbzugSeite
{
    Q_OBJECT

public:
    explicit CDialogAbzug1(AbzugAssistentDaten& daten, QWidget* parent = nullptr);

    void initializePage() override;
    // "Weiter" waits for the price of every layer the work item has.
    bool isComplete() const override;
    bool Verlassen() override;

private:
    // Price columns from the left: base course 1, base course 2, binder, surface.
    static constexpr int kSpalten = 4;

    void OnWaehrung();
    void NormalisierePreise();

    std::array<QLineEdit*, kSpalten> m_pPreis{};
    std::array<QLabel*, kSpalten> m_pSorte{};
    std::array<bool, kSpalten> m_bVorhanden{};
    QLineEdit* m_pEinheit;
    JComboBox* m_pWaehrung;
    bool m_bNeu = false;
};
