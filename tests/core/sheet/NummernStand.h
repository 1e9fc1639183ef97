#pragma once
// What a work item holds as the rules on its running numbers read it: its
// sheets, its measurements with their points and remarks, the numbers of
// its point rows and its billing areas; and that as text for a failure.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "core/platform/DaoStatement.h"

#include <map>

class CDb;

// The test's queries, each prepared once on a database it holds open:
// preparing them again for every step took most of the time.
class Abfragen
{
public:
    explicit Abfragen(CDb& db)
        : m_db(db)
    {}
    // The statement of `sql`, reset and ready to bind and step.
    DaoStatement& operator()(const char* sql);
    // Every row of a query without parameters, its columns joined by "|".
    QStringList Zeilen(const char* sql);

private:
    CDb& m_db;
    std::map<const char*, DaoStatement> m_statements;
};

// A running number as text, in the fewest digits that give the single back
// (2.3, 3.6999998).
QString LfdNrText(float lfdNr);
bool IstGanz(float lfdNr);
float Km(int meter);
int Meter(float km);

struct NummernPunkt
{
    int32_t blatt = 0;
    float lfdNr = 0;
    QString bemerkung;
    std::array<float, 5> werte{};
    bool hatPunkt = false; // a Messpunkt row has its number
    float station = 0;     // the point's, 0 without one
    QString lza;
};

struct NummernBereich
{
    int id = 0;
    float von = 0;
    float bis = 0;
};

struct NummernStand
{
    std::vector<int32_t> blaetter;        // by id
    std::vector<NummernPunkt> punkte;     // by running number
    std::vector<float> punktzeilen;       // the numbers of the Messpunkt rows
    std::vector<NummernBereich> bereiche; // by id
    bool absteigend = false;

    static NummernStand Lesen(Abfragen& abfragen, int32_t bauleistungId);
    // The ids of the work item's sheets, ascending.
    static std::vector<int32_t> BlattIds(Abfragen& abfragen, int32_t bauleistungId);

    // The measurement with the remark; nullptr when none has it.
    const NummernPunkt* Mit(const QString& bemerkung) const;
    // The remarks of the measuring points (whole numbers) an area from `von`
    // to `bis` covers (CAbrBereich::Umfasst).
    std::set<QString> Gedeckt(float von, float bis) const;
    // One line per sheet ("1 P1 (0 m li), ...") and one of the areas.
    QString Text() const;
};
