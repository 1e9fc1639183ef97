#pragma once
// Deduction wizard, page 2 "Abzugsberechnung - Gesamtflächen (Mittelwerte)":
// the layers deducted by their mean value and the total area of each. Leaving
// it forward also opens the partial areas of page 3, which is skipped when it
// has nothing to ask.

#include "gui/evaluation/CAbzugSeite.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

class CDialogAbzug2 : public CAbzugSeite
{
    Q_OBJECT

public:
    explicit CDialogAbzug2(AbzugAssistentDaten& daten, QWidget* parent = nullptr);

    void initializePage() override;
    // Some layer chosen, and each chosen one with its area.
    bool isComplete() const override;
    bool validatePage() override;
    int nextId() const override;
    bool Verlassen() override;

private:
    // Columns from the left: base course 1, base course 2, binder, surface, "Decke".
    static constexpr int kSpalten = 5;

    // Whether the column's area is typed: not the binder's under the
    // built-in ZTV Asphalt, which is read-only.
    bool IsGefragt(int spalte) const;
    void OnCheck(int spalte);
    void OnGesamtflaeche();
    void OnFlaeche();
    // What "Weiter" waits for, as the page says it; empty when nothing.
    QString Fehlt() const;
    void ZeigeHinweis();

    std::array<QCheckBox*, kSpalten> m_pCheck{};
    std::array<QLineEdit*, kSpalten> m_pFlaeche{};
    QLineEdit* m_pGesamt;
    QLabel* m_pHinweis; // what "Weiter" waits for; hidden when nothing
    QString m_strGesamt; // the total area as last shown, which the layer areas follow
    bool m_bBinderFest = false; // the work item's ZTV Asphalt is the built-in one
};
