/*
 * Runs the upgrade steps the header lists: each adds columns or converts rows through m_pDatabase
 * and the helpers of CDbUpdate. Structure steps often ignore a failed creation and return true.
 * Only some creations end the pass on failure. A data step may read what its structure step
 * recorded, as Update20 reads m_bLastKalDateAdded set by Struct20, so that structure step must run
 * first on the same object. Built-in rows come from BuiltInRows. Some are inserted outright,
 * others only after a lookup by their text finds none, with ids worked out from the rows already
 * in the table.
 */
#include "core/db/upgrade/CUpdate07.h"

#include "core/db/upgrade/BuiltInRows.h"
#include "core/db/upgrade/UpgradeSheetMerge.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"

#include <QSet>

namespace {

const QString kBauleistung = QStringLiteral("Bauleistung");
const QString kAufmassblatt = QStringLiteral("Aufmassblatt");
const QString kMessung = QStringLiteral("Messung");
const QString kStandard = QStringLiteral("Standard");

// Column lists per step: the number in each array's name is the version whose structure step
// passes the array to CreateFields.
constexpr DbFieldDef kBauleistung21[] = {{"RautiefeOK", dbBoolean, 0, 0},
                                         {"BlOld", dbInteger, 0, 0}};
constexpr DbFieldDef kAufmassblatt21[] = {{"Teilleistung1", dbText, 50, 0},
                                          {"Teilleistung2", dbText, 50, 0},
                                          {"Teilleistung3", dbText, 50, 0}};
// Created with the type the step to 2.7 gives them: every run goes on to
// that step, and so a large "Messung" table is not copied for the change.
constexpr DbFieldDef kMessung22[] = {{"Schicht4", dbSingle, 0, 0}, {"Schicht5", dbSingle, 0, 0}};
constexpr DbFieldDef kAufmassblatt22[] = {{"MessType1", dbByte, 0, 0},
                                          {"MessType2", dbByte, 0, 0},
                                          {"MessType3", dbByte, 0, 0},
                                          {"MessType4", dbByte, 0, 0},
                                          {"MessType5", dbByte, 0, 0}};
constexpr DbFieldDef kBauleistung23[] = {
    {"Tragschicht2_ID", dbInteger, 0, 0},  {"Fundschicht_ID", dbInteger, 0, 0},
    {"AD_Tragschicht2", dbSingle, 0, 0},   {"AD_Fundchicht", dbSingle, 0, 0},
    {"Soll_Tragschicht2", dbSingle, 0, 0}, {"Soll_Fundschicht", dbSingle, 0, 0}};
constexpr DbFieldDef kOZ24[] = {{"OZ4", dbText, 50, 0}, {"OZ5", dbText, 50, 0}};
constexpr DbFieldDef kAbzugsberechnung24[] = {
    {"AEP_TS2", dbSingle, 0, 0},         {"Flaeche_TS2", dbSingle, 0, 0},
    {"Teilflaeche_TS2", dbSingle, 0, 0}, {"Einzel_TS2", dbBoolean, 0, 0},
    {"Mittel_TS2", dbBoolean, 0, 0},     {"Anz_TS2", dbInteger, 0, 0}};
constexpr DbFieldDef kMesspunkt25[] = {{"Flaeche_TS2", dbSingle, 0, 0}};
constexpr DbFieldDef kBauleistung28[] = {{"LZA_Typ", dbInteger, 0, 0}};
constexpr DbFieldDef kMessung36[] = {{"HoeheDecke", dbDouble, 0, 0},
                                     {"HoeheDeckbuch", dbDouble, 0, 0},
                                     {"LageZurAchse", dbLong, 0, -99999999}};
constexpr DbFieldDef kMessung37[] = {
    {"Hoehe3", dbDouble, 0, 0}, {"Hoehe4", dbDouble, 0, 0}, {"Hoehe5", dbDouble, 0, 0}};
constexpr DbFieldDef kAuftraggeber38[] = {{"AG3", dbText, 255, 0}};
constexpr DbFieldDef kAuftragnehmer38[] = {{"AN3", dbText, 255, 0}};
constexpr DbFieldDef kGeraetetyp38[] = {{"Geraetename", dbText, 50, 0},
                                        {"Lastcalib", dbText, 50, 0}};
constexpr DbFieldDef kGeraetetyp40[] = {{"Info", dbText, 80, 0}};
constexpr DbFieldDef kAufmassblatt40[] = {
    {"GeraeteTyp_ID", dbInteger, 0, 0}, {"Gegenpol1", dbInteger, 0, 0},
    {"Gegenpol2", dbInteger, 0, 0},     {"Gegenpol3", dbInteger, 0, 0},
    {"Gegenpol4", dbInteger, 0, 0},     {"Gegenpol5", dbInteger, 0, 0}};

// Kind texts of the sheets' partial-work ids before version 2.1; an id not
// listed gives the empty text.
struct KindText
{
    int id;
    const char* text;
};
// kSurfaceKinds, kBinderKinds and kBaseKinds supply the texts for Teilleistung1, 2 and 3 in
// FillTeilleistungTexts.
constexpr KindText kSurfaceKinds[] = {{1, "AB"}, {2, "SMA"}, {3, "OPA"}, {4, "GA"}, {5, "Abi2"}};
constexpr KindText kBinderKinds[] = {{1, "Abi2"}, {2, "Abi1"}, {3, "Abi"}};
constexpr KindText kBaseKinds[] = {{1, "ATS"}, {2, "TDS"}, {3, "Abi1"}};

// A data step with its own handling: an engine failure shows its box.
template <typename Step> bool Guarded(Step step)
{
    // A DaoException from the step becomes a message box and false; other exceptions pass on, and
    // steps not wrapped here let an engine error reach their caller.
    try {
        step();
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

} // namespace

// CreateField takes the column from the member m_FieldInfo, so name and type are set before the
// call; on failure the message names it as table:name; and false is returned.
bool CUpdate07::CreateNamedField(const char* table, const char* name, int16_t type)
{
    m_FieldInfo.m_strName = QString::fromLatin1(name);
    m_FieldInfo.m_nType = type;
    if (CreateField(QString::fromLatin1(table)))
        return true;
    ShowMessage(QStringLiteral("Konnte folgende Felder nicht erstellen:")
                + QString::fromLatin1(table) + u':' + m_FieldInfo.m_strName + u';');
    return false;
}

bool CUpdate07::Struct18()
{
    // Single precision at once, the type the step to 2.6 gives it.
    return CreateNamedField("Bauleistung", "Rautiefe", dbSingle);
}

bool CUpdate07::Struct19()
{
    return CreateTypedField(kAufmassblatt, dbBoolean, "PruefOK");
}

bool CUpdate07::Struct20()
{
    // Recorded so that Update20 fills LastKalDate only when this call created the column; a false
    // result also ends the structure pass.
    m_bLastKalDateAdded = CreateNamedField("Aufmassblatt", "LastKalDate", dbLong);
    return m_bLastKalDateAdded;
}

bool CUpdate07::Struct21()
{
    // && stops at the first failure, so the sheet columns are not tried when the work item columns
    // fail.
    return CreateFields(kBauleistung, kBauleistung21)
           && CreateFields(kAufmassblatt, kAufmassblatt21);
}

bool CUpdate07::Struct22()
{
    return CreateFields(kMessung, kMessung22) && CreateFields(kAufmassblatt, kAufmassblatt22);
}

bool CUpdate07::Struct23()
{
    return CreateFields(kBauleistung, kBauleistung23);
}

bool CUpdate07::Struct24()
{
    // Results of CreateFields are ignored and the step returns true, so nothing here ends the
    // structure pass.
    CreateFields(kBauleistung, kOZ24);
    CreateFields(QStringLiteral("Baumassnahme"), kOZ24);
    CreateFields(QStringLiteral("Abzugsberechnung"), kAbzugsberechnung24);
    return true;
}

bool CUpdate07::Struct25()
{
    CreateFields(QStringLiteral("Messpunkt"), kMesspunkt25);
    return true;
}

bool CUpdate07::Struct26()
{
    ChangeColumnTypes(kBauleistung, {QStringLiteral("Rautiefe")}, dbSingle);
    return true;
}

bool CUpdate07::Struct27()
{
    ChangeColumnTypes(kMessung, {QStringLiteral("Schicht4"), QStringLiteral("Schicht5")}, dbSingle);
    return true;
}

bool CUpdate07::Struct28()
{
    // Existing work items get LZA_Typ 0 only when CreateFields reports success; otherwise their
    // values stay as they are.
    if (CreateFields(kBauleistung, kBauleistung28))
        m_pDatabase->Execute(QStringLiteral("UPDATE Bauleistung SET LZA_Typ = 0"));
    return true;
}

bool CUpdate07::Struct30()
{
    // Only the Standard column's result decides the step; a failure on Bauleistung is ignored.
    CreateTypedField(kBauleistung, dbBoolean, "DeckSchicht48");
    return CreateTypedField(kStandard, dbBoolean, "DeckSchicht48");
}

bool CUpdate07::Struct31()
{
    DropRelationships(kBauleistung, {QStringLiteral("DeckschichtBauleistung"),
                                     QStringLiteral("BinderschichtBauleistung"),
                                     QStringLiteral("TragschichtBauleistung")});
    return true;
}

bool CUpdate07::Struct34()
{
    // A set flag becomes special evaluation 1 ("SH"), whatever number the
    // flag was stored as.
    if (CreateTypedField(kBauleistung, dbLong, "SpAuswertung"))
        m_pDatabase->Execute(QStringLiteral("UPDATE Bauleistung SET SpAuswertung = CASE WHEN "
                                            "DeckSchicht48 <> 0 THEN 1 ELSE 0 END"));
    // The work item column is filled only when created here, while a failure on Standard ends the
    // structure pass before its own update.
    if (!CreateTypedField(kStandard, dbLong, "SpAuswertung"))
        return false;
    m_pDatabase->Execute(QStringLiteral(
        "UPDATE Standard SET SpAuswertung = CASE WHEN DeckSchicht48 <> 0 THEN 1 ELSE 0 END"));
    return true;
}

bool CUpdate07::Struct35()
{
    for (const QString& table : {kBauleistung, kStandard}) {
        CreateTypedField(table, dbInteger, "BaulosTyp");
        CreateTypedField(table, dbSingle, "BaulosM2");
        CreateTypedField(table, dbLong, "Flags");
    }
    // Stored as single-precision numbers, so limits such as 7.5 keep their decimals.
    CreateTypedField(QStringLiteral("ZTV_Asphalt"), dbSingle, "AD_KL_DE3");
    CreateTypedField(QStringLiteral("ZTV_Asphalt"), dbSingle, "AD_KL_DE4");
    return true;
}

bool CUpdate07::Struct36()
{
    CreateFields(kMessung, kMessung36);
    return true;
}

bool CUpdate07::Struct37()
{
    CreateFields(kMessung, kMessung37);
    return true;
}

bool CUpdate07::Struct38()
{
    CreateFields(QStringLiteral("Auftraggeber"), kAuftraggeber38);
    CreateFields(QStringLiteral("Auftragnehmer"), kAuftragnehmer38);
    CreateFields(QStringLiteral("Geraetetyp"), kGeraetetyp38);
    return true;
}

bool CUpdate07::Struct40()
{
    CreateFields(QStringLiteral("Geraetetyp"), kGeraetetyp40);
    CreateFields(kAufmassblatt, kAufmassblatt40);
    return true;
}

bool CUpdate07::Update18()
{
    return Guarded(
        [this] { m_pDatabase->Execute(QStringLiteral("UPDATE Bauleistung SET Rautiefe = 0")); });
}

bool CUpdate07::Update20()
{
    return Guarded([this] {
        // Relies on Struct20 having run on this object; if it did not, the flag is false and no
        // row changes.
        if (m_bLastKalDateAdded)
            m_pDatabase->Execute(QStringLiteral("UPDATE Aufmassblatt SET LastKalDate = 0"));
    });
}

bool CUpdate07::Update21()
{
    return Guarded([this] {
        // All three parts run inside one Guarded call, so an exception while filling the texts
        // skips RautiefeOK, BlOld and the measuring methods.
        FillTeilleistungTexts();
        // RautiefeOK becomes 1 for any nonzero Rautiefe and 0 for zero or NULL; BlOld is set to 1
        // on every work item.
        m_pDatabase->Execute(QStringLiteral(
            "UPDATE Bauleistung SET RautiefeOK = CASE WHEN Rautiefe <> 0 THEN 1 ELSE 0 END, "
            "BlOld = 1"));
        AddMissingMessmethoden();
    });
}

void CUpdate07::FillTeilleistungTexts()
{
    struct Column
    {
        const char* text;
        const char* id;
        std::span<const KindText> kinds;
    };
    const Column columns[] = {{"Teilleistung1", "Teilleistung1_ID", kSurfaceKinds},
                              {"Teilleistung2", "Teilleistung2_ID", kBinderKinds},
                              {"Teilleistung3", "Teilleistung3_ID", kBaseKinds}};
    // For Teilleistung2 the statement reads UPDATE Aufmassblatt SET Teilleistung2 = CASE
    // Teilleistung2_ID WHEN ? THEN ? WHEN ? THEN ? WHEN ? THEN ? ELSE '' END with the values 1,
    // "Abi2", 2, "Abi1", 3, "Abi". A sheet with id 2 gets "Abi1". An id of 7 or NULL gets the
    // empty text.
    for (const Column& column : columns) {
        QString sql = QStringLiteral("UPDATE Aufmassblatt SET ") + QLatin1String(column.text)
                      + QStringLiteral(" = CASE ") + QLatin1String(column.id);
        std::vector<DaoValue> values;
        for (const KindText& kind : column.kinds) {
            sql += QStringLiteral(" WHEN ? THEN ?");
            values.emplace_back(int32_t{kind.id});
            values.emplace_back(QString::fromLatin1(kind.text));
        }
        m_pDatabase->Execute(sql + QStringLiteral(" ELSE '' END"), values);
    }
}

void CUpdate07::AddMissingMessmethoden()
{
    using namespace BuiltInRows;
    const QString sql = QStringLiteral("SELECT 1 FROM Messmethode WHERE Messmethode = ?");
    const bool wirbel = HasRow(sql, {QString::fromUtf8(kMessmethodeWirbelstrom.name)});
    const bool puls = HasRow(sql, {QString::fromUtf8(kMessmethodePulsInduktion.name)});
    // Both names are looked up before any insert and next is computed once, so a missing
    // Wirbelstrom row takes next and a missing Puls-Induktion row takes next + 1, even when
    // Wirbelstrom already existed.
    const int next = NextIdAfterLast("Messmethode", "Messmethode_ID");
    if (!wirbel)
        InsertMessmethode(*m_pDatabase, kMessmethodeWirbelstrom, static_cast<int16_t>(next));
    if (!puls)
        InsertMessmethode(*m_pDatabase, kMessmethodePulsInduktion, static_cast<int16_t>(next + 1));
}

bool CUpdate07::Update22()
{
    // The TP D row is inserted without a lookup, at the id NextIdAboveHighest gives for TPD.
    BuiltInRows::InsertTpd(*m_pDatabase, BuiltInRows::kTpdStB12,
                           static_cast<int16_t>(NextIdAboveHighest("TPD", "TPD_ID")));
    // Each sheet column with a text gets a starting type: 1 for the first, 3 for the second, 11
    // for the third; types 4 and 5 start at 0.
    m_pDatabase->Execute(QStringLiteral(
        "UPDATE Aufmassblatt SET "
        "MessType1 = CASE WHEN COALESCE(Teilleistung1, '') <> '' THEN 1 ELSE 0 END, "
        "MessType2 = CASE WHEN COALESCE(Teilleistung2, '') <> '' THEN 3 ELSE 0 END, "
        "MessType3 = CASE WHEN COALESCE(Teilleistung3, '') <> '' THEN 11 ELSE 0 END, "
        "MessType4 = 0, MessType5 = 0"));
    // Bits are then cleared below a missing layer. For a sheet with only Teilleistung3, the types
    // are 0, 0, 11. This statement, since MessType1 is 0, turns 11 into 10. The next, since
    // MessType2 is 0, turns 10 into 8. A sheet with all three texts keeps 1, 3, 11.
    m_pDatabase->Execute(QStringLiteral("UPDATE Aufmassblatt SET MessType2 = MessType2 & ~1, "
                                        "MessType3 = MessType3 & ~1 WHERE MessType1 = 0"));
    m_pDatabase->Execute(
        QStringLiteral("UPDATE Aufmassblatt SET MessType3 = MessType3 & ~2 WHERE MessType2 = 0"));
    return true;
}

bool CUpdate07::Update23()
{
    // Only an exception from the merge stops the upgrade; the step itself returns true.
    UpgradeSheetMerge(*m_pDatabase).Run();
    return true;
}

bool CUpdate07::Update25()
{
    m_pDatabase->Execute(QStringLiteral("UPDATE Messpunkt SET Flaeche_TS2 = 0"));
    return true;
}

bool CUpdate07::Update26()
{
    using namespace BuiltInRows;
    return Guarded([this] {
        // The lookup comes before the inserts, so the third row is added only when no row with its
        // text existed before this step. The first two are added without a lookup at next and next
        // + 1, and the third would take next + 2.
        const bool vollgeb13 =
            HasRow(QStringLiteral("SELECT 1 FROM ZTV_Asphalt WHERE Vorschrift = ?"),
                   {QString::fromUtf8(kZtvaStB0713Vollgeb.vorschrift)});
        int next = NextIdAfterLast("ZTV_Asphalt", "ZTV_Asphalt_ID");
        InsertZtva(*m_pDatabase, kZtvaStB07Vollgeb, static_cast<int16_t>(next++), 1);
        InsertZtva(*m_pDatabase, kZtvaStB0713, static_cast<int16_t>(next++), 1);
        if (!vollgeb13)
            InsertZtva(*m_pDatabase, kZtvaStB0713Vollgeb, static_cast<int16_t>(next), 1);
    });
}

bool CUpdate07::Update32()
{
    return Guarded([this] {
        // Takes the lowest-id ZTV T row with the text of kZtvtStB95Asphaltoberbau; no such row
        // gives -1.
        DaoStatement find(m_pDatabase->Handle(),
                          QStringLiteral("SELECT ZTVT_ID FROM ZTVT WHERE Vorschrift = ? ORDER BY "
                                         "ZTVT_ID LIMIT 1"),
                          "CUpdate07::Update32");
        find.Bind(1, QString::fromUtf8(BuiltInRows::kZtvtStB95Asphaltoberbau.vorschrift));
        const int ztvtId = find.Step() ? static_cast<int>(find.ColumnInt64(0)) : -1;
        find.Reset();
        // Only a regulation with a positive id is given to the work items.
        if (ztvtId <= 0)
            return;
        const int a =
            SetZTVADefZTVT(QString::fromUtf8(BuiltInRows::kZtvaStB07Vollgeb.vorschrift), ztvtId);
        const int b =
            SetZTVADefZTVT(QString::fromUtf8(BuiltInRows::kZtvaStB0713Vollgeb.vorschrift), ztvtId);
        // Work items pointing at either ZTV Asphalt row get the same ZTV T regulation; a text with
        // no row yields -1 and is skipped.
        for (const int ztvaId : {a, b}) {
            if (ztvaId != -1)
                m_pDatabase->Execute(
                    QStringLiteral("UPDATE Bauleistung SET ZTVT_ID = ? WHERE ZTV_Asphalt_ID = ?"),
                    {ztvtId, ztvaId});
        }
    });
}

int CUpdate07::SetZTVADefZTVT(const QString& vorschrift, int ztvtId)
{
    DaoStatement find(m_pDatabase->Handle(),
                      QStringLiteral("SELECT ZTV_Asphalt_ID FROM ZTV_Asphalt WHERE Vorschrift = ? "
                                     "ORDER BY ZTV_Asphalt_ID LIMIT 1"),
                      "CUpdate07::SetZTVADefZTVT");
    find.Bind(1, vorschrift);
    if (!find.Step())
        return -1;
    // Only the lowest id gets the default; other rows with the same text stay as they were.
    const int id = static_cast<int>(find.ColumnInt64(0));
    find.Reset();
    m_pDatabase->Execute(
        QStringLiteral("UPDATE ZTV_Asphalt SET def_ZTVT_ID = ? WHERE ZTV_Asphalt_ID = ?"),
        {ztvtId, id});
    return id;
}

void CUpdate07::AddZTVAUnlessBuiltIn(const BuiltInRows::ZtvaRow& row)
{
    // A row counts only when eigene_Def is 0 or NULL, so a row of the same text with nonzero
    // eigene_Def does not stop the insert and both then exist.
    const bool builtIn = HasRow(
        QStringLiteral(
            "SELECT 1 FROM ZTV_Asphalt WHERE Vorschrift = ? AND COALESCE(eigene_Def, 0) = 0"),
        {QString::fromUtf8(row.vorschrift)});
    if (!builtIn)
        BuiltInRows::InsertZtva(
            *m_pDatabase, row,
            static_cast<int16_t>(NextIdAfterLast("ZTV_Asphalt", "ZTV_Asphalt_ID")), row.defZtvtId);
}

bool CUpdate07::Update33()
{
    // Unlike Update35 this runs without Guarded, so an engine error leaves the step as an
    // exception instead of false.
    AddZTVAUnlessBuiltIn(BuiltInRows::kZtvaLW16);
    return true;
}

bool CUpdate07::Update35()
{
    return Guarded([this] { AddZTVAUnlessBuiltIn(BuiltInRows::kZtvaBEA); });
}

bool CUpdate07::Update40()
{
    using namespace BuiltInRows;
    // Each sheet copies the Geraetetyp_ID of its work item, or 0 when no work item matches its
    // Bauleistung_ID or the value is NULL; all five counter-pole columns start at 0.
    m_pDatabase->Execute(QStringLiteral(
        "UPDATE Aufmassblatt SET GeraeteTyp_ID = COALESCE((SELECT b.Geraetetyp_ID FROM "
        "Bauleistung b WHERE b.Bauleistung_ID = Aufmassblatt.Bauleistung_ID), 0), "
        "Gegenpol1 = 0, Gegenpol2 = 0, Gegenpol3 = 0, Gegenpol4 = 0, Gegenpol5 = 0"));
    // next rises only when a counter-pole is inserted, so the added ones take consecutive ids
    // however many already exist.
    int next = NextIdAboveHighest("Gegenpol", "Gegenpol_ID");
    const QString gegenpolSql = QStringLiteral("SELECT 1 FROM Gegenpol WHERE Gegenpol = ?");
    for (const NamedRow& row : kGegenpole) {
        if (!HasRow(gegenpolSql, {QString::fromUtf8(row.name)}))
            InsertGegenpol(*m_pDatabase, row, static_cast<int16_t>(next++));
    }
    if (!HasRow(QStringLiteral("SELECT 1 FROM Messmethode WHERE Messmethode = ?"),
                {QString::fromUtf8(kMessmethodeNivellement.name)}))
        InsertMessmethode(
            *m_pDatabase, kMessmethodeNivellement,
            static_cast<int16_t>(NextIdAboveHighest("Messmethode", "Messmethode_ID")));
    return true;
}
