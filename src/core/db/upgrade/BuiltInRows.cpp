/*
 * Defines the built-in rows as constants and the writers that insert them. Each writer runs one
 * INSERT with bound values through DaoDatabase::Execute, converting the UTF-8 texts with
 * QString::fromUtf8. Regulation rows are always written with eigene_Def 0, which marks them as
 * built in. Most writers take the id from their caller and ignore the id stored in the constant;
 * only the currency and position-scheme writers use the constant's own id. Engine failures leave
 * the writers as DaoException.
 */
#include "core/db/upgrade/BuiltInRows.h"

#include "core/platform/DaoDatabase.h"

namespace BuiltInRows {

// The ids stored in these constants are the ids of a new database; the upgrade passes its own ids
// to the writers instead.
const TpdRow kTpdStB12{1, "TP D-StB 12", "12"};

// ZtvtRow lists fassung before vorschrift, unlike TpdRow and ZtvaRow, and InsertZtvt binds them in
// that order; the last two values are ED_ATS and AD_ATS.
const ZtvtRow kZtvtStB95Asphaltoberbau{0, "98", "ZTVT - StB 95 (Asphaltoberbau)", 3.0f, 10.0f};
const ZtvtRow kZtvtStB95{1, "98", "ZTVT - StB 95", 2.5f, 10.0f};

// Limits of the 2007 edition, shared by the rows of 2007 and 2013; what is
// not named is 0.
static constexpr ZtvaLimits kZtva07Limits{.ED_DEBIATS = 10,
                                          .ED_DEATS = 15,
                                          .ED_DEBI = 15,
                                          .ED_DE = 25,
                                          .ED_TDS = 25,
                                          .AD_GR_DEBI = 10,
                                          .AD_GR_DE = 10,
                                          .AD_GR_TDS = 10,
                                          .AD_KL_DEBI = 15,
                                          .AD_KL_DE = 15,
                                          .AD_KL_TDS = 15,
                                          .vergueteter_ME = 5};

// Designated initializers must follow the declaration order of ZtvaLimits. Unlike kZtva07Limits,
// the DEBI and DEBIATS limits stay 0 here.
static constexpr ZtvaLimits kLW16Limits{.ED_DEATS = 15,
                                        .ED_DE = 15,
                                        .ED_TDS = 15,
                                        .AD_GR_DE = 10,
                                        .AD_GR_TDS = 10,
                                        .AD_KL_DE = 10,
                                        .AD_KL_TDS = 10,
                                        .vergueteter_ME = 10};

// Among these constants, only this one sets AD_KL_DE3 and AD_KL_DE4.
static constexpr ZtvaLimits kBEALimits{.AD_GR_DE = 10, .AD_KL_DE3 = 15, .AD_KL_DE4 = 15};

// The last value is a ZTV T id: 1 is kZtvtStB95 and 0 is kZtvtStB95Asphaltoberbau. InsertZtva
// takes that id as a separate argument, so the upgrade can link the row to whatever id it found.
const ZtvaRow kZtvaStB07{0, "ZTV Asphalt - StB 07", "07", kZtva07Limits, 1};
const ZtvaRow kZtvaStB07Asphaltoberbau{1, "ZTV Asphalt - StB 07 (Asphaltoberbau)", "07",
                                       kZtva07Limits, 0};
const ZtvaRow kZtvaStB07Vollgeb{2, "ZTV Asphalt - StB 07 (Vollgeb. Oberbau)", "13", kZtva07Limits,
                                1};
const ZtvaRow kZtvaStB0713{3, "ZTV Asphalt - StB 07 / 13", "13", kZtva07Limits, 1};
const ZtvaRow kZtvaStB0713Vollgeb{4, "ZTV Asphalt - StB 07 / 13 (Vollgeb. Oberbau)", "13",
                                  kZtva07Limits, 1};
const ZtvaRow kZtvaLW16{5, "ZTV LW 16", "16", kLW16Limits, 1};
// -1 matches neither ZTV T id defined here (0 and 1).
const ZtvaRow kZtvaBEA{6, "ZTV BEA", "09/13", kBEALimits, -1};

// The measuring methods take ids 0 to 3, in declaration order.
const NamedRow kMessmethodeElektromagnetisch{0, "elektromagnetisch"};
const NamedRow kMessmethodeWirbelstrom{1, "Wirbelstromverfahren"};
const NamedRow kMessmethodePulsInduktion{2, "Puls-Induktionsverfahren"};
const NamedRow kMessmethodeNivellement{3, "Nivellement"};

// The counter-poles start at id 1, not at 0 like the measuring methods.
const std::array<NamedRow, 10> kGegenpole{{
    {1, "AL 30x50"},
    {2, "AL 30x60"},
    {3, "AL 30x70"},
    {4, "AL 30x100"},
    {5, "AL 33x33"},
    {6, "AL 16,5x16,5"},
    {7, "AL RO 07"},
    {8, "AL RO 12"},
    {9, "AL RO 30"},
    {10, "ST RO 30"},
}};

const NamedRow kOrt{0, "Ort"};
// The name is a single space, not an empty string.
const NamedRow kLeerQSNr{0, " "};
// The id is tied to kStandardWaehrungsId, so the defaults row and this currency row agree.
const NamedRow kStandardWaehrung{kStandardWaehrungsId, "€"};
const std::array<NamedRow, 2> kLzaSchemes{{{0, "li ; re"}, {1, "li ; mi ; re"}}};

QDateTime VersionDate(int day, int month, int year)
{
    // QDate takes year, month, day, while this function takes day, month, year. Local time gives
    // midnight by the wall clock of the machine.
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::LocalTime);
}

void InsertTpd(DaoDatabase& db, const TpdRow& row, int16_t id)
{
    // row.id is not used; the row gets the id the caller passes.
    db.Execute(QStringLiteral("INSERT INTO TPD (TPD_ID, Vorschrift, Fassung, eigene_Def) "
                              "VALUES (?, ?, ?, 0)"),
               {id, QString::fromUtf8(row.vorschrift), QString::fromUtf8(row.fassung)});
}

void InsertZtvt(DaoDatabase& db, const ZtvtRow& row, int16_t id)
{
    // The column list has Fassung before Vorschrift, and the bound values follow that same order.
    db.Execute(QStringLiteral("INSERT INTO ZTVT (ZTVT_ID, Fassung, Vorschrift, eigene_Def, "
                              "ED_ATS, AD_ATS) VALUES (?, ?, ?, 0, ?, ?)"),
               {id, QString::fromUtf8(row.fassung), QString::fromUtf8(row.vorschrift), row.edAts,
                row.adAts});
}

void InsertZtva(DaoDatabase& db, const ZtvaRow& row, int16_t id, int16_t defZtvtId)
{
    const ZtvaLimits& l = row.limits;
    // The bound values must follow the column list exactly: id, the two texts, the eighteen limits
    // in ZtvaLimits order, then the ZTV T id. row.defZtvtId is not used.
    db.Execute(
        QStringLiteral(
            "INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, "
            "ED_DEBIATS, ED_DEATS, ED_DEBI, ED_DE, ED_TDS, "
            "AD_GR_DEBIATS, AD_GR_DEATS, AD_GR_DEBI, AD_GR_DE, AD_GR_TDS, "
            "AD_KL_DEBIATS, AD_KL_DEATS, AD_KL_DEBI, AD_KL_DE, AD_KL_DE3, AD_KL_DE4, AD_KL_TDS, "
            "vergueteter_ME, def_ZTVT_ID) "
            "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id,
         QString::fromUtf8(row.vorschrift),
         QString::fromUtf8(row.fassung),
         l.ED_DEBIATS,
         l.ED_DEATS,
         l.ED_DEBI,
         l.ED_DE,
         l.ED_TDS,
         l.AD_GR_DEBIATS,
         l.AD_GR_DEATS,
         l.AD_GR_DEBI,
         l.AD_GR_DE,
         l.AD_GR_TDS,
         l.AD_KL_DEBIATS,
         l.AD_KL_DEATS,
         l.AD_KL_DEBI,
         l.AD_KL_DE,
         l.AD_KL_DE3,
         l.AD_KL_DE4,
         l.AD_KL_TDS,
         l.vergueteter_ME,
         defZtvtId});
}

void InsertMessmethode(DaoDatabase& db, const NamedRow& row, int16_t id)
{
    db.Execute(
        QStringLiteral("INSERT INTO Messmethode (Messmethode_ID, Messmethode) VALUES (?, ?)"),
        {id, QString::fromUtf8(row.name)});
}

void InsertGegenpol(DaoDatabase& db, const NamedRow& row, int16_t id)
{
    db.Execute(QStringLiteral("INSERT INTO Gegenpol (Gegenpol_ID, Gegenpol) VALUES (?, ?)"),
               {id, QString::fromUtf8(row.name)});
}

void InsertOrt(DaoDatabase& db, const NamedRow& row, int16_t id)
{
    db.Execute(QStringLiteral("INSERT INTO Ort (Ort_ID, Ort) VALUES (?, ?)"),
               {id, QString::fromUtf8(row.name)});
}

void InsertQSNr(DaoDatabase& db, const NamedRow& row, int16_t id)
{
    db.Execute(QStringLiteral("INSERT INTO QSNr (QSNr_ID, QSNr) VALUES (?, ?)"),
               {id, QString::fromUtf8(row.name)});
}

// Currency and position scheme take row.id directly and have no id parameter.
void InsertWaehrung(DaoDatabase& db, const NamedRow& row)
{
    db.Execute(QStringLiteral("INSERT INTO Waehrung (Waehrungs_ID, Waehrung) VALUES (?, ?)"),
               {row.id, QString::fromUtf8(row.name)});
}

void InsertLZA(DaoDatabase& db, const NamedRow& row)
{
    db.Execute(QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (?, ?)"),
               {row.id, QString::fromUtf8(row.name)});
}

} // namespace BuiltInRows
