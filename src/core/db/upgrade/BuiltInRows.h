#pragma once
// The rows every database carries from the start: regulations with their
// limit values, counter-poles, measuring methods, the default place, the
// default currency, the defaults row and the version row. A new database writes them with the ids
// given here; the upgrade steps add the same rows with the ids their own
// rules give, which on a database without user rows are these same ids.

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

class DaoDatabase;

namespace BuiltInRows {

struct TpdRow
{
    int16_t id;
    const char* vorschrift;
    const char* fassung;
};

struct ZtvtRow
{
    int16_t id;
    const char* fassung;
    const char* vorschrift;
    float edAts;
    float adAts;
};

// The eighteen limit values of a ZTV Asphalt regulation, in column order.
struct ZtvaLimits
{
    float ED_DEBIATS = 0, ED_DEATS = 0, ED_DEBI = 0, ED_DE = 0, ED_TDS = 0;
    float AD_GR_DEBIATS = 0, AD_GR_DEATS = 0, AD_GR_DEBI = 0, AD_GR_DE = 0, AD_GR_TDS = 0;
    float AD_KL_DEBIATS = 0, AD_KL_DEATS = 0, AD_KL_DEBI = 0, AD_KL_DE = 0, AD_KL_DE3 = 0,
          AD_KL_DE4 = 0, AD_KL_TDS = 0;
    float vergueteter_ME = 0;
};

struct ZtvaRow
{
    int16_t id;
    const char* vorschrift;
    const char* fassung;
    ZtvaLimits limits;
    int16_t defZtvtId;
};

struct NamedRow
{
    int16_t id;
    const char* name;
};

// TP D
extern const TpdRow kTpdStB12;

// ZTV T, in id order
extern const ZtvtRow kZtvtStB95Asphaltoberbau;
extern const ZtvtRow kZtvtStB95;

// ZTV Asphalt, in id order
extern const ZtvaRow kZtvaStB07;
extern const ZtvaRow kZtvaStB07Asphaltoberbau;
extern const ZtvaRow kZtvaStB07Vollgeb;
extern const ZtvaRow kZtvaStB0713;
extern const ZtvaRow kZtvaStB0713Vollgeb;
extern const ZtvaRow kZtvaLW16;
extern const ZtvaRow kZtvaBEA;

// Measuring methods, in the order the upgrade adds them.
extern const NamedRow kMessmethodeElektromagnetisch;
extern const NamedRow kMessmethodeWirbelstrom;
extern const NamedRow kMessmethodePulsInduktion;
extern const NamedRow kMessmethodeNivellement;

// The ten built-in counter-poles, in the order the upgrade adds them.
extern const std::array<NamedRow, 10> kGegenpole;

// The default place.
extern const NamedRow kOrt;

// The blank QA number that work items get by default. The upgrade does not add
// it; the first opening of a database does. A new database carries it from the
// start, so opening an untouched new database writes nothing.
extern const NamedRow kLeerQSNr;

// Currency the defaults row names.
constexpr uint8_t kStandardWaehrungsId = 1;

// The position schemes a new database offers, so a first work item can be
// stored before the user has edited the list.
extern const std::array<NamedRow, 2> kLzaSchemes;

// That currency. The upgrade keeps the currencies an old database holds; a
// new one gets this row, so that the defaults and the deduction name a
// currency that exists (currencies have no editor).
extern const NamedRow kStandardWaehrung;

// The current schema version and the date of its version row.
constexpr const char* kCurrentVersion = "4.0";
constexpr int kCurrentVersionDay = 9;
constexpr int kCurrentVersionMonth = 9;
constexpr int kCurrentVersionYear = 2020;

// Midnight of the given day in local time: the date of a version row.
QDateTime VersionDate(int day, int month, int year);

// Writers of the rows above with the id the caller chose (the new database
// takes the ids above, the upgrade its own next ids). Throw DaoException.
void InsertTpd(DaoDatabase& db, const TpdRow& row, int16_t id);
void InsertZtvt(DaoDatabase& db, const ZtvtRow& row, int16_t id);
void InsertZtva(DaoDatabase& db, const ZtvaRow& row, int16_t id, int16_t defZtvtId);
void InsertMessmethode(DaoDatabase& db, const NamedRow& row, int16_t id);
void InsertGegenpol(DaoDatabase& db, const NamedRow& row, int16_t id);
void InsertOrt(DaoDatabase& db, const NamedRow& row, int16_t id);
void InsertQSNr(DaoDatabase& db, const NamedRow& row, int16_t id);
void InsertWaehrung(DaoDatabase& db, const NamedRow& row);
void InsertLZA(DaoDatabase& db, const NamedRow& row);

} // namespace BuiltInRows
