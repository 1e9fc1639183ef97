#pragma once
// The partial areas of the single-value deduction, the state of the third
// deduction page without its widgets: which slots take part, the partial area
// assigned per slot (typed, or computed as total area / number of points) and
// the partial area of every deduction row in every slot it falls short in;
// checked before the page is left and stored in one transaction.

#include "core/evaluation/AbzugSlots.h"

#include <QString>

#include <array>

class AbzugZeilen;
class CAuswertung;
class CDb;

class AbzugTeilflaechen
{
public:
    // Works on the evaluation's deduction record m_Abzug and on the rows.
    AbzugTeilflaechen(CDb& db, CAuswertung& auswertung, AbzugZeilen& zeilen);

    // Builds the deduction rows of the evaluated range and takes the mode,
    // the slots and the areas from the record and the rows' points. Areas
    // stored earlier are shown as they are; only missing ones are filled in
    // (computed, the slot's stored area, or when typed the general area).
    // Computed areas divide by the points of the range; a billing area in
    // computed mode computes all its areas afresh.
    void Open();
    // Nothing to ask: no deduction row, or no slot chosen while the surface
    // course is a kind without single-value deduction.
    bool IsUebersprungen() const { return m_bUebersprungen; }

    // Computed mode: slot areas are total area / number of points.
    bool IsErrechnet() const { return m_bErrechnet; }
    // Switching to computed computes the areas of every chosen slot afresh;
    // switching to typed only empties the point counts.
    void SetErrechnet(bool errechnet);

    // The work item has the layers of the slot (its check box can be used).
    bool IsMoeglich(int slot) const { return m_bMoeglich.at(slot); }
    bool IsGewaehlt(int slot) const { return m_bGewaehlt.at(slot); }
    // Chooses or drops a possible slot and sets up its areas and counts.
    void SetGewaehlt(int slot, bool gewaehlt);

    // Typed areas are kept with two digits, read exactly as typed. A text
    // that is no area of 0 or more (letters, a negative, beyond what the
    // field holds) is kept as typed and followed by nothing, for
    // PruefeZahlen to refuse by name.

    // The partial area for every slot ("%.2f" or empty).
    const QString& GetFlaeche() const { return m_strFlaeche; }
    // A typed area: empty stays empty; 0 keeps the previous text; otherwise
    // the slots and rows that showed the previous area follow.
    void SetFlaeche(const QString& text);
    const QString& GetSlotFlaeche(int slot) const { return m_strSlot.at(slot); }
    // 0 empties the text; the slot's rows that showed the previous area
    // follow.
    void SetSlotFlaeche(int slot, const QString& text);
    // Number of points of the slot ("%d", empty in typed mode).
    const QString& GetAnzahl(int slot) const { return m_strAnzahl.at(slot); }

    int GetZeilenCount() const;
    const QString& GetStation(int zeile) const;
    const QString& GetLfdNr(int zeile) const;
    // The row falls short in the slot, so it has an area there.
    bool HasZelle(int zeile, int slot) const;
    bool IsZelleEditierbar(int zeile, int slot) const { return HasZelle(zeile, slot) && IsGewaehlt(slot); }
    QString GetZelle(int zeile, int slot) const;
    // An area above 0 becomes the cell's "%.2f", a text that is no area is
    // kept as typed; 0, a blank text and a cell that cannot be edited keep
    // the previous text and give false.
    bool SetZelle(int zeile, int slot, const QString& text);

    // A field of the page: the general area (row and slot -1), a slot's area
    // (row -1) or a row's cell.
    struct Feld
    {
        int zeile = -1;
        int slot = -1;
    };
    // Every area the page holds is a figure of 0 to below 10,000,000 m²
    // (blank: none), as the lot area is. The
    // first that is not is refused through the message seam with its
    // field's name, and given in `feld`; false then.
    bool PruefeZahlen(Feld& feld) const;

    enum class Pruefung { Ok, KeineSchicht, FlaecheFehlt };
    // The check before going on: some slot must be chosen (unless the surface
    // course has no single-value deduction), and every row of a chosen slot
    // it falls short in needs an area above 0; zeile and slot get the first
    // cell without one (row order, then slot order).
    Pruefung Pruefe(int& zeile, int& slot) const;

    // Writes the record (areas, chosen slots, counts, mode), the chosen slots
    // as the defaults when any is chosen, and every row's six areas into its
    // measuring point, all in one transaction. False: nothing written (shown),
    // also when an area is refused (PruefeZahlen).
    bool Speichern();

private:
    bool IsAnyGewaehlt() const;
    void InitSlots();
    void FillRows();
    void SetupSlot(int slot);
    double Gesamtflaeche(int slot) const;
    double GespeicherteFlaeche(int slot) const;
    double GespeicherteSlotFlaeche(int slot) const;
    QString Quotient(int slot, int anzahl) const;
    void SetZeilenText(int zeile, int slot, const QString& text);
    QString FeldName(const Feld& feld) const;

    CDb& m_db;
    CAuswertung& m_a;
    AbzugZeilen& m_zeilen;
    bool m_bErrechnet = false;
    bool m_bUebersprungen = false;
    std::array<bool, kAbzugSlots> m_bMoeglich{};
    std::array<bool, kAbzugSlots> m_bGewaehlt{};
    QString m_strFlaeche;
    std::array<QString, kAbzugSlots> m_strSlot;
    // The last areas these fields held before a refused text was typed there.
    QString m_strFlaecheGezeigt;
    std::array<QString, kAbzugSlots> m_strSlotGezeigt;
    std::array<QString, kAbzugSlots> m_strAnzahl;
};
