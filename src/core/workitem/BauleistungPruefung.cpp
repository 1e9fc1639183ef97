/*
 * Checks the inputs of the work-item dialog and writes them into the record, stopping at the first
 * rule that fails. It keeps that rule's message and the field to focus. Pruefen runs the checks in
 * a fixed order: name, scheme, both stations present, numbers, regulations and the station range
 * against stored points and objects. After that come mixes, layer combination, target thicknesses
 * and texture depth. Each check reports through Fail, which stores the message and field and
 * returns false. Pruefen writes record fields as it goes, so a run that fails part way can leave
 * some fields already changed.
 */
#include "core/workitem/BauleistungPruefung.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/model/CBauleistung.h"
#include "core/model/CTPD.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/model/Eingabezahl.h"
#include "core/model/StringHelpers.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/platform/DaoException.h"

#include <algorithm>

namespace {

// The blanks that indent the permitted station below its message.
const QString kEinzug(21, QLatin1Char(' '));

// The layers by BauleistungSchicht, as the target fields name them.
constexpr const char* kSchichtNamen[] = {"Deckschicht", "Binderschicht", "Tragschicht 1",
                                         "Tragschicht 2", "Fundationsschicht"};

// The station a checked field holds: whole metres, or whole profiles.
float ReadStation(const QString& text, bool profilNr)
{
    // This is only called after CheckZahlen has accepted the same text, so only the value is taken
    // and the read result is not checked.
    return static_cast<float>(LeseStation(text, QString(), profilNr).wert);
}

QString SollName(size_t schicht)
{
    return QStringLiteral("Solldicke ") + QString::fromUtf8(kSchichtNamen[schicht]);
}

bool IsTDS(int tragschichtId)
{
    return CTable_Tragschicht::GetKind(tragschichtId) == CTable_Tragschicht::kKindTDS;
}

int16_t MixId(int itemData)
{
    // No selection counts as no layer: a stored -1 would read as a layer.
    return static_cast<int16_t>(std::max(itemData, 0));
}

} // namespace

bool BauleistungPruefung::Fail(const QString& meldung, BauleistungFeld feld)
{
    m_meldung = meldung;
    m_feld = feld;
    return false;
}

bool BauleistungPruefung::Pruefen(BauleistungEingaben& eingaben, CBauleistung& rec, bool neu,
                                  const QString& gespeicherterName)
{
    // These are reset first so that a run that passes carries no message or field from an earlier
    // run.
    m_meldung.clear();
    m_feld = BauleistungFeld::Keins;
    if (!CheckName(eingaben.name, rec, neu, gespeicherterName))
        return false;
    rec.Name = eingaben.name;
    if (eingaben.lzaId < 0)
        return Fail(QString::fromUtf8("Sie müssen ein \"Schema Lage zur Achse\" auswählen!"),
                    BauleistungFeld::Schema);
    // lzaId is known to be 0 or more here, and it is narrowed to the record's 16-bit field.
    rec.LZA_ID = static_cast<int16_t>(eingaben.lzaId);
    if (eingaben.anfang.isEmpty() || eingaben.ende.isEmpty())
        return Fail(QString::fromUtf8("Sie müssen den Anfang und das Ende der Station eintragen!"),
                    BauleistungFeld::Anfang);
    // The order matters. CheckStationRange reads the fields as numbers, so CheckZahlen must accept
    // them first. CheckStationRange may also swap anfang and ende in eingaben, so the reads below
    // see them in ascending order.
    if (!CheckZahlen(eingaben, rec.ProfilNr) || !CheckVorschriften(rec)
        || !CheckStationRange(eingaben, rec, neu))
        return false;
    rec.Station_Anfang = ReadStation(eingaben.anfang, rec.ProfilNr);
    rec.Station_Ende = ReadStation(eingaben.ende, rec.ProfilNr);
    const Eingabezahl abstand = LeseGanzzahl(eingaben.abstand, QString(), kStationsabstand);
    // An empty spacing stores 0; CheckZahlen has already rejected a non-empty spacing it could not
    // read.
    rec.Station_Abstand = static_cast<int16_t>(abstand.Gelesen() ? abstand.wert : 0);
    TakeMischungen(eingaben, rec);
    // GetVariant sees the mixes just taken, including a binder course cleared because of a TDS
    // base course.
    if (rec.GetVariant() == 0)
        return Fail(QString::fromUtf8("Die Kombination der Schichten ist nicht zulässig!"));
    // CheckSoll has to pass before TakeSoll, which reads the same texts again without checking the
    // result.
    if (!CheckSoll(eingaben, rec))
        return false;
    TakeSoll(eingaben, rec);
    Dezimal rautiefe;
    if (!eingaben.rautiefe.isEmpty()) {
        // The field keeps one decimal, as the report prints and the file writes it.
        const Eingabezahl gelesen = LeseDezimal(eingaben.rautiefe, QStringLiteral("Rautiefe"), kRautiefe, 1);
        if (!gelesen.Gelesen())
            return Fail(gelesen.meldung, BauleistungFeld::Rautiefe);
        // An empty field leaves the default-constructed Dezimal, and that is what gets stored.
        rautiefe = gelesen.genau;
    }
    rec.Rautiefe = static_cast<float>(rautiefe.Wert());
    rec.SetFlag16(eingaben.absteigend);
    return true;
}

bool BauleistungPruefung::CheckName(const QString& name, const CBauleistung& rec, bool neu,
                                    const QString& gespeicherterName)
{
    // An edited work item that keeps its stored name skips the lookup, since its own row would
    // match it.
    if (name.isEmpty() || (!neu && name == gespeicherterName))
        return true;
    try {
        CTable_Bauleistung rows(m_db.m_db);
        // This scans every work item of the same construction project. QString comparison is
        // exact, so names that differ only in case count as different.
        rows.OpenDynaset("Baumassnahme_ID = ?", {rec.Baumassnahme_ID});
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (rows.m_Row.Name == name)
                return Fail(QString::fromUtf8("Der Name der Bauleistung ist bereits\n"
                                              "für eine andere Bauleistung innerhalb\n"
                                              "dieser Baumaßnahme vergeben!\n\n"
                                              "Wählen Sie bitte einen anderen Namen aus."),
                            BauleistungFeld::Name);
        }
    } catch (const DaoException& e) {
        ShowDaoError(e);
        // The engine error has already been shown, so the failure carries an empty message.
        return Fail(QString());
    }
    return true;
}

bool BauleistungPruefung::CheckZahlen(const BauleistungEingaben& eingaben, bool profilNr)
{
    const Eingabezahl anfang = LeseStation(eingaben.anfang, QStringLiteral("Anfang"), profilNr);
    if (!anfang.Gelesen())
        return Fail(anfang.meldung, BauleistungFeld::Anfang);
    const Eingabezahl ende = LeseStation(eingaben.ende, QStringLiteral("Ende"), profilNr);
    if (!ende.Gelesen())
        return Fail(ende.meldung, BauleistungFeld::Ende);
    if (eingaben.abstand.isEmpty())
        return true;
    const Eingabezahl abstand =
        LeseGanzzahl(eingaben.abstand, QStringLiteral("Stationsabstand"), kStationsabstand);
    // Fail's false becomes the result only when the spacing could not be read.
    return abstand.Gelesen() || Fail(abstand.meldung, BauleistungFeld::Abstand);
}

bool BauleistungPruefung::CheckVorschriften(const CBauleistung& rec)
{
    // A regulation id naming no row is as missing as none: the evaluation
    // could not state which regulation it applied.
    CZTVA ztva;
    ztva.ZTV_Asphalt_ID = rec.ZTV_Asphalt_ID;
    CZTVT ztvt;
    ztvt.ZTVT_ID = rec.ZTVT_ID;
    CTPD tpd;
    tpd.TPD_ID = rec.TPD_ID;
    // An id below 0 means none, and short-circuiting keeps the lookups from running for it. A
    // false lookup counts as missing.
    const bool present = rec.ZTV_Asphalt_ID >= 0 && rec.ZTVT_ID >= 0 && rec.TPD_ID >= 0
                         && m_db.GetZTVA(ztva) && m_db.GetZTVT(ztvt) && m_db.GetTPD(tpd);
    if (present)
        return true;
    return Fail(QString::fromUtf8("Alle Vorschriften unter \"weitere Einstellungen...\"\n"
                                  "müssen ausgewählt worden sein!\n"));
}

bool BauleistungPruefung::CheckStationRange(BauleistungEingaben& eingaben,
                                            const CBauleistung& rec, bool neu)
{
    float anfang = ReadStation(eingaben.anfang, rec.ProfilNr);
    float ende = ReadStation(eingaben.ende, rec.ProfilNr);
    if (ende < anfang) {
        // The texts are swapped along with the values, so Pruefen later stores the ends in
        // ascending order. For example, Anfang 3,500 and Ende 1,200 become 1,200 and 3,500.
        std::swap(eingaben.anfang, eingaben.ende);
        std::swap(anfang, ende);
    }
    // A new work item has no stored measuring points to check against.
    if (!neu && !CheckMesspunkte(anfang, ende, rec))
        return false;
    return CheckObjekte(anfang, ende, rec);
}

bool BauleistungPruefung::CheckMesspunkte(float anfang, float ende, const CBauleistung& rec)
{
    bool found = false;
    float lowest = anfang;
    float highest = ende;
    // A failed query fails the check with an empty message. found tells whether the work item has
    // any point at all.
    if (!m_db.GetMesspunktStationRange(rec.Bauleistung_ID, found, lowest, highest))
        return Fail(QString());
    if (!found)
        return true;
    // With profile numbers the fields hold whole numbers: the limit named is
    // the whole number that still holds the points.
    if (anfang > lowest)
        return Fail(QString::fromUtf8("Zu dieser Bauleistung gibt es bereits Messpunkte, deren\n"
                                      "Stationierung vor der hier angegebenen Anfangsstation "
                                      "liegen!\n\n"
                                      "Der größte zulässige Wert für den Stationsanfang liegt "
                                      "bei:\n")
                    + kEinzug + rec.FormatStation(rec.RangeStartFor(lowest)));
    // For example, points up to 2.480 km with Ende 2.400 fail, and the message names
    // RangeEndFor(2.480) as the smallest allowed end.
    if (highest > ende)
        return Fail(QString::fromUtf8("Zu dieser Bauleistung gibt es bereits Messpunkte, deren\n"
                                      "Stationierung hinter dem hier angegebenen Stationsende "
                                      "liegen!\n\n"
                                      "Der kleinste zulässige Wert für das Stationsende liegt "
                                      "bei:\n")
                    + kEinzug + rec.FormatStation(rec.RangeEndFor(highest)));
    return true;
}

bool BauleistungPruefung::CheckObjekte(float anfang, float ende, const CBauleistung& rec)
{
    const BLObjektList& objekte = m_db.m_Objekte;
    if (objekte.IsEmpty())
        return true;
    // The comparison is exact on floats: the start must equal the first object's start as read
    // from the field.
    if (objekte.GetAt(0).Station_Anfang != anfang)
        return Fail(QString::fromUtf8(
            "Stations-Anfang muss mit dem Anfang des 1. Objekts übereinstimmen!\n"));
    if (objekte.GetAt(objekte.GetSize() - 1).Station_Ende != ende)
        return Fail(QString::fromUtf8(
            "Stations-Ende muss mit dem Ende des letzten Objekts übereinstimmen!\n"));
    // Kilometres join end to start; profile numbers count on by one.
    const float step = rec.ProfilNr ? 1.0f : 0.0f;
    for (int i = 1; i < objekte.GetSize(); ++i) {
        const CBLObjekt& a = objekte.GetAt(i - 1);
        const CBLObjekt& b = objekte.GetAt(i);
        // In profile numbers, if object a ends at 10, b must start at 11; a start of 10 overlaps
        // and 12 leaves a gap. In kilometres, b must start exactly where a ends.
        if (a.Station_Ende + step > b.Station_Anfang)
            return Fail(QStringLiteral("Das Objekt \"") + a.Name
                        + QStringLiteral("\" und das Objekt \"") + b.Name
                        + QString::fromUtf8("\"\nüberschneiden sich!\n"
                                            "Berichtigen Sie die entsprechenden Stations-Werte!"));
        if (b.Station_Anfang > a.Station_Ende + step)
            return Fail(QStringLiteral("Zwischen Objekt \"") + a.Name
                        + QStringLiteral("\" und Objekt \"") + b.Name
                        + QString::fromUtf8("\"\nist eine Lücke!\n"
                                            "Berichtigen Sie die entsprechenden Stations-Werte!"));
    }
    return true;
}

void BauleistungPruefung::TakeMischungen(const BauleistungEingaben& eingaben,
                                         CBauleistung& rec) const
{
    rec.Deckschicht_ID = MixId(eingaben.mischung[kSchichtDS]);
    rec.Binderschicht_ID = MixId(eingaben.mischung[kSchichtBS]);
    rec.Tragschicht_ID = MixId(eingaben.mischung[kSchichtTS1]);
    rec.Tragschicht2_ID = MixId(eingaben.mischung[kSchichtTS2]);
    rec.Fundschicht_ID = MixId(eingaben.mischung[kSchichtFS]);
    // A base-and-surface course leaves no room for a binder course.
    if (IsTDS(rec.Tragschicht_ID) || IsTDS(rec.Tragschicht2_ID))
        rec.Binderschicht_ID = 0;
}

bool BauleistungPruefung::CheckSoll(const BauleistungEingaben& eingaben, const CBauleistung& rec)
{
    const int ids[] = {rec.Deckschicht_ID, rec.Binderschicht_ID, rec.Tragschicht_ID,
                       rec.Tragschicht2_ID, rec.Fundschicht_ID};
    constexpr BauleistungFeld felder[] = {BauleistungFeld::SollDS, BauleistungFeld::SollBS,
                                          BauleistungFeld::SollTS1, BauleistungFeld::SollTS2,
                                          BauleistungFeld::SollFS};
    const QString fehlt = QString::fromUtf8("Zu jeder ausgewählten Schicht muss\n"
                                            "die Solldicke eigetragen werden!");
    // A layer without a mix (id 0) needs no target, even when its field holds text.
    for (size_t i = 0; i < eingaben.soll.size(); ++i) {
        if (ids[i] == 0)
            continue;
        if (eingaben.soll[i].isEmpty())
            return Fail(fehlt, felder[i]);
        // SollName gives the field name for the message, for example "Solldicke Binderschicht",
        // and the value is read with kSollStellen decimals.
        const Eingabezahl soll = LeseDezimal(eingaben.soll[i], SollName(i), kSolldicke, kSollStellen);
        if (!soll.Gelesen())
            return Fail(soll.meldung, felder[i]);
        // 0,04 is kept as 0.0: no target, as 0 is none.
        if (!soll.genau.IsPositiv())
            return Fail(fehlt, felder[i]);
    }
    return true;
}

void BauleistungPruefung::TakeSoll(const BauleistungEingaben& eingaben, CBauleistung& rec)
{
    // This reads again without a field name. CheckSoll has already accepted the text of every
    // layer that has a mix, so the result is used unchecked.
    auto soll = [&](int schicht, int16_t id) {
        // A layer without a mix stores target 0 whatever its field holds.
        if (id == 0)
            return 0.0f;
        const Eingabezahl gelesen = LeseDezimal(eingaben.soll[static_cast<size_t>(schicht)],
                                                QString(), kSolldicke, kSollStellen);
        return static_cast<float>(gelesen.genau.Wert());
    };
    rec.Soll_Deckschicht = soll(kSchichtDS, rec.Deckschicht_ID);
    rec.Soll_Abi1 = soll(kSchichtBS, rec.Binderschicht_ID);
    rec.Soll_Tragschicht = soll(kSchichtTS1, rec.Tragschicht_ID);
    rec.Soll_Tragschicht2 = soll(kSchichtTS2, rec.Tragschicht2_ID);
    rec.Soll_Fundschicht = soll(kSchichtFS, rec.Fundschicht_ID);
}
