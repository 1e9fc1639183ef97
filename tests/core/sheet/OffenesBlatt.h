#pragma once
// A measurement sheet open as the sheet view holds it, driven through the
// core as the view drives it: the fill from the database, typing into a
// cell and leaving it, the grid's row commands (empty row, duplicate,
// delete) with the renumbering that ends each, and "OK" / "Speichern",
// after which the rows carry the numbers they were stored with.

#include "core/evaluation/CMessung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/LZAList.h"
#include "core/sheet/AufmassKontext.h"
#include "core/sheet/GridCells.h"

#include <optional>
#include <vector>

class CDb;

class OffenesBlatt
{
public:
    // The stored sheet `blattId`, filled as the view fills it. Nothing when
    // its measurements could not be read.
    static std::optional<OffenesBlatt> Oeffnen(CDb& db, int32_t blattId);
    // A new sheet as the view sets one up: the work item's defaults, placed
    // after the other sheets (AufmassBereich::PlaceNew), its end typed
    // `stationen` stations on. Nothing when no station is free.
    static std::optional<OffenesBlatt> Neu(CDb& db, int32_t bauleistungId, int stationen);

    AufmassKontext Kontext() const { return AufmassKontext(m_bauleistung, m_blatt, m_lza); }
    const CAufmassblatt& Blatt() const { return m_blatt; }
    GridCells& Grid() { return m_grid; }
    const GridCells& Grid() const { return m_grid; }
    const LZAList& Lagen() const { return m_lza; }

    // A cell typed into and left.
    void Tippen(int row, int column, const QString& text);
    // Station, values and remark emptied, as Delete over the row's cells.
    void Leeren(int row);
    // "Leerzeile einfügen" for one row, or "Zeile duplizieren" (`kopie`).
    void ZeileEinfuegen(int row, bool kopie);
    // "Zeile(n) löschen".
    void ZeilenLoeschen(const std::vector<int>& rows);

    // The rows that are measurements (an inserted point's too).
    std::vector<int> Messzeilen() const;
    // The pattern's empty rows (a station and a position, nothing else) that
    // are no stored point.
    std::vector<int> LeereMusterzeilen();
    // The first row after the rows with content.
    int Ende() const;

    // "OK": the grid's measurements, stored; false after a refusal or a
    // failed store (both shown). `zeilen` receives what was stored.
    bool Speichern(CDb& db, std::vector<CMessung>& zeilen);

private:
    OffenesBlatt() = default;
    void FillGrid(CDb& db, std::vector<CMessung> messungen);
    // CViewAufmass2::EndRowCommand: the rows renumbered, their states anew.
    void ZeilenbefehlEnde();

    CBauleistung m_bauleistung;
    CAufmassblatt m_blatt;
    LZAList m_lza;
    GridCells m_grid;
    bool m_bNeu = false;
};
