#pragma once
// The rules I1 to I7 that the running numbers and billing areas of a work
// item keep after every step of LaufendeNummernZufallTest, which lists them
// all; the rules that need the sheet view are checked there. Each check
// adds its findings to a list as "I<n>: what is wrong".

#include "NummernStand.h"

#include <QStringList>

#include <map>

class CAbrBereich;
class CAuswertung;
class CDb;
class CMessung;

// What a measurement the test follows holds.
struct NummernInhalt
{
    int32_t blatt = 0;
    float station = 0;
    QString lza;
    std::array<float, 5> werte{};
    bool operator==(const NummernInhalt&) const = default;
};

// What the measurements of a work item must hold after a step, by remark:
// as before the step, but those of a sheet stored in it (as its grid showed
// them) and of a sheet deleted in it (gone).
class NummernErwartung
{
public:
    void Anfangen(const NummernStand& vorher);
    void Gespeichert(int32_t blatt, const std::vector<CMessung>& zeilen);
    void Geloescht(int32_t blatt);
    void Hinzugefuegt(const QString& bemerkung, const NummernInhalt& inhalt);

    const std::map<QString, NummernInhalt>& Inhalte() const { return m_inhalte; }
    // The remarks of the rows each sheet stored in the step.
    const std::map<int32_t, std::multiset<QString>>& Blaetter() const { return m_blaetter; }

private:
    std::map<QString, NummernInhalt> m_inhalte;
    std::map<int32_t, std::multiset<QString>> m_blaetter;
};

class NummernRegeln
{
public:
    NummernRegeln(CDb& db, int32_t bauleistungId, QStringList& befunde);

    // A step led from `vorher` to `nachher` and showed `meldungen`.
    void Pruefen(const NummernStand& vorher, const NummernStand& nachher,
                 const NummernErwartung& erwartet, const QStringList& meldungen);

private:
    void Befund(const char* regel, const QString& text);
    void Eindeutig(const NummernStand& s);
    void Inhalte(const NummernStand& s, const NummernErwartung& erwartet);
    void Bloecke(const NummernStand& s);
    void Strasse(const NummernStand& s);
    void Eingefuegte(const NummernStand& s);
    void Auswertung(const NummernStand& s);
    void Summen(const CAuswertung& a, const CAbrBereich& bereich);
    void Laufregel(const NummernStand& vorher, const NummernStand& nachher);
    void Meldungen(const NummernStand& vorher, const NummernStand& nachher,
                   const QStringList& meldungen);

    CDb& m_db;
    int32_t m_nBauleistungID;
    QStringList& m_befunde;
};
