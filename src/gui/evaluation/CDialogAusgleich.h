#pragma once
// The mean-value compensation of the evaluated work item: shows target,
// mean, excess, deficit and billing thickness per layer, computes them or
// takes billing thicknesses, two further layers and remark lines by hand,
// and stores the choice in the work item with the place and date, which are
// the evaluation's. It works on the
// caller's compensation directly; "Abbrechen" gives it back as it was.

#include "core/evaluation/CAusgleich.h"
#include "core/model/CBauleistung.h"

#include <QDialog>

#include <array>

class CDatumEdit;
class CDb;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CDialogAusgleich : public QDialog
{
    Q_OBJECT

public:
    // bauleistung: the caller's copy of the work item, which the dialog edits
    // in its own copy (GetBauleistung after OK).
    CDialogAusgleich(CDb& db, CAusgleich& ausgleich, const CBauleistung& bauleistung,
                     QWidget* parent = nullptr);

    const CBauleistung& GetBauleistung() const { return m_Bauleistung; }
    // Closed by "Druckvorschau": the caller shows the compensation sheet.
    bool IsVorschau() const { return m_bVorschau; }

    // Stores the work item; a failed write (shown) keeps the dialog open.
    void accept() override;
    // Gives the compensation back as it was when the dialog opened.
    void reject() override;

private:
    // The edits of one row: a layer (name is its mix) or a further layer.
    struct Zeile
    {
        QLineEdit* name;
        QLineEdit* soll;
        QLineEdit* ist;
        QLineEdit* mehr;
        QLineEdit* minder;
        QLineEdit* ad;
    };
    static constexpr int kSchichten = 5;

    void BuildLayout();
    Zeile MakeZeile(const QString& key);
    void ConnectZusatz(const Zeile& zeile, AusgleichZusatz& zusatz, QString& name);
    void Recalculate();
    void ShowValues();
    void UpdateControls();
    bool IsNurEineSchicht() const;
    void OnAdEdited(QLineEdit* edit, Dezimal& ad);
    void OnZusatzEdited(const Zeile& zeile, AusgleichZusatz& zusatz);
    void ShowZusatz(const Zeile& zeile, const AusgleichZusatz& zusatz, const QString& name);
    // The hand figures, names and remarks into the work-item copy; false
    // (refusal shown, focus on the field) when a figure is refused.
    bool TakeHandValues();

    CDb& m_db;
    CAusgleich& m_Ausgleich;
    const CAusgleich m_Vorher;
    CBauleistung m_Bauleistung;
    bool m_bVorschau = false;

    std::array<Zeile, kSchichten> m_Schichten{};
    Zeile m_OB1{};
    Zeile m_OB2{};
    std::array<QLineEdit*, CAusgleich::kMaxTexte> m_Bemerkungen{};
    QLineEdit* m_pOrt = nullptr;
    CDatumEdit* m_pDatum = nullptr;
    QRadioButton* m_pNurEineSchicht = nullptr;
    QRadioButton* m_pAlleSchichten = nullptr;
    QCheckBox* m_pAutomatisch = nullptr;
};
