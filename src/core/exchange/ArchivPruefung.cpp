#include "core/exchange/ArchivPruefung.h"

#include "core/exchange/ArchivFelder.h"
#include "core/exchange/ArchivFormat.h"
#include "core/model/CCsvZeile.h"
#include "core/model/NumberText.h"

#include <QSet>

#include <utility>

using ArchivFormat::Abschnitt;

namespace {

ArchivSchaden Schaden(qsizetype index, const QString& text)
{
    return {static_cast<int>(index) + 1, text};
}

// Calls check(index, line) for every record line of the section until it
// returns a fault.
template <class Check>
std::optional<ArchivSchaden> EachRecord(const QStringList& lines, Abschnitt abschnitt, Check check)
{
    const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
    if (!lage.Exists())
        return std::nullopt;
    for (qsizetype i = lage.FirstRecord(); i < lage.end; ++i) {
        if (auto schaden = check(i, CCsvZeile(lines.at(i))))
            return schaden;
    }
    return std::nullopt;
}

// Collects field `field` of every record, refusing a second one.
std::optional<ArchivSchaden> CollectIds(const QStringList& lines, Abschnitt abschnitt, int field,
                                        const char* was, QSet<int>& ids)
{
    ids.reserve(ArchivFormat::Find(lines, abschnitt).RecordCount());
    return EachRecord(lines, abschnitt, [&](qsizetype i, const CCsvZeile& z) -> std::optional<ArchivSchaden> {
        const int id = z.GetLong(field);
        if (ids.contains(id))
            return Schaden(i, QStringLiteral("%1 %2 doppelt").arg(QString::fromUtf8(was)).arg(id));
        ids.insert(id);
        return std::nullopt;
    });
}

// Refuses a record whose field 0 names no id of the file.
std::optional<ArchivSchaden> CheckParents(const QStringList& lines, Abschnitt abschnitt,
                                          const char* was, const QSet<int>& ids)
{
    return EachRecord(lines, abschnitt, [&](qsizetype i, const CCsvZeile& z) -> std::optional<ArchivSchaden> {
        const int id = z.GetLong(0);
        if (ids.contains(id))
            return std::nullopt;
        return Schaden(i, QStringLiteral("%1 %2 fehlt in der Datei").arg(QString::fromUtf8(was)).arg(id));
    });
}

// Refuses a second record with the same owner (field 0) and running number
// (field 1), compared as they are stored: the table's key would refuse it.
// The number is named with `decimals` decimals. A hash set sized for the
// section keeps the check linear in the records (its hash maps -0 to 0, as
// the table compares them).
template <class LfdNr>
std::optional<ArchivSchaden> CheckKeys(const QStringList& lines, Abschnitt abschnitt, const char* was,
                                       const char* owner, LfdNr lfdNr, int decimals)
{
    QSet<std::pair<int, float>> keys;
    keys.reserve(ArchivFormat::Find(lines, abschnitt).RecordCount());
    return EachRecord(lines, abschnitt, [&](qsizetype i, const CCsvZeile& z) -> std::optional<ArchivSchaden> {
        const std::pair<int, float> key(z.GetLong(0), static_cast<float>(lfdNr(z)));
        const qsizetype before = keys.size();
        keys.insert(key);
        if (keys.size() > before)
            return std::nullopt;
        return Schaden(i, QStringLiteral("%1 %2 von %3 %4 doppelt")
                              .arg(QString::fromUtf8(was), FormatFixed(key.second, decimals),
                                   QString::fromUtf8(owner))
                              .arg(key.first));
    });
}

// Refuses a record line whose field count or number values its section
// does not allow.
std::optional<ArchivSchaden> CheckFields(const QStringList& lines, Abschnitt abschnitt)
{
    return EachRecord(lines, abschnitt, [&](qsizetype i, const CCsvZeile& z) -> std::optional<ArchivSchaden> {
        if (auto fehler = ArchivFelder::PruefeZeile(abschnitt, z))
            return Schaden(i, *fehler);
        return std::nullopt;
    });
}

} // namespace

QString ArchivSchaden::Meldung() const
{
    return QStringLiteral("Die Importdatei ist beschädigt (Zeile %1):\n%2\n\nEs wurde nichts importiert.")
        .arg(zeile)
        .arg(text);
}

std::optional<ArchivSchaden> PruefeArchiv(const QStringList& lines)
{
    for (const Abschnitt abschnitt : ArchivFormat::kAlleAbschnitte) {
        const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
        if (lage.Exists() && !lage.IsClosed())
            return Schaden(lage.begin, QStringLiteral("Abschnitt %1 ohne Ende").arg(ArchivFormat::Name(abschnitt)));
    }
    for (const Abschnitt abschnitt : ArchivFormat::kAlleAbschnitte) {
        if (abschnitt == Abschnitt::Baumassnahme)
            continue;
        if (auto s = CheckFields(lines, abschnitt))
            return s;
    }
    static const char kBauleistung[] = "Bauleistung";
    static const char kAufmassblatt[] = "Aufmaßblatt";
    QSet<int> bauleistungen;
    if (auto s = CollectIds(lines, Abschnitt::Bauleistungen, 0, kBauleistung, bauleistungen))
        return s;
    for (const Abschnitt abschnitt : {Abschnitt::Objekte, Abschnitt::AbrBereiche, Abschnitt::Messpunkte,
                                      Abschnitt::Aufmassblaetter}) {
        if (auto s = CheckParents(lines, abschnitt, kBauleistung, bauleistungen))
            return s;
    }
    QSet<int> blaetter;
    if (auto s = CollectIds(lines, Abschnitt::Aufmassblaetter, 1, kAufmassblatt, blaetter))
        return s;
    if (auto s = CheckParents(lines, Abschnitt::Messungen, kAufmassblatt, blaetter))
        return s;
    const auto lfdNr = [](const CCsvZeile& z) { return ArchivFormat::ReadFloat(z, 1); };
    if (auto s = CheckKeys(lines, Abschnitt::Objekte, "Objekt", kBauleistung,
                           [](const CCsvZeile& z) { return ArchivFormat::ReadShort(z, 1); }, 0))
        return s;
    if (auto s = CheckKeys(lines, Abschnitt::Messpunkte, "Messpunkt", kBauleistung, lfdNr, 1))
        return s;
    return CheckKeys(lines, Abschnitt::Messungen, "Messung", kAufmassblatt, lfdNr, 1);
}
