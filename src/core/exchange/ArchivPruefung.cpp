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

// Calls check(index, line) for every record line of the section at `lage`
// until it returns a fault.
template <class Check>
std::optional<ArchivSchaden> EachRecord(const QStringList& lines, const ArchivFormat::Lage& lage, Check check)
{
    for (qsizetype i = lage.FirstRecord(); i < lage.end; ++i) {
        if (auto schaden = check(i, CCsvZeile(lines.at(i))))
            return schaden;
    }
    return std::nullopt;
}

// Refuses a record whose field `field` repeats one of an earlier record;
// collects the ids for the checks of the sections that refer to them.
class IdCheck
{
public:
    IdCheck(QSet<int>& ids, int field, const char* was) : m_ids(ids), m_field(field), m_was(was) {}

    std::optional<ArchivSchaden> operator()(qsizetype i, const CCsvZeile& z)
    {
        const int id = z.GetLong(m_field);
        const qsizetype before = m_ids.size();
        m_ids.insert(id);
        if (m_ids.size() > before)
            return std::nullopt;
        return Schaden(i, QStringLiteral("%1 %2 doppelt").arg(QString::fromUtf8(m_was)).arg(id));
    }

private:
    QSet<int>& m_ids;
    int m_field;
    const char* m_was;
};

// Refuses a record whose field 0 names no id of the file.
class ParentCheck
{
public:
    ParentCheck(const QSet<int>& ids, const char* was) : m_ids(ids), m_was(was) {}

    std::optional<ArchivSchaden> operator()(qsizetype i, const CCsvZeile& z) const
    {
        const int id = z.GetLong(0);
        if (m_ids.contains(id))
            return std::nullopt;
        return Schaden(i, QStringLiteral("%1 %2 fehlt in der Datei").arg(QString::fromUtf8(m_was)).arg(id));
    }

private:
    const QSet<int>& m_ids;
    const char* m_was;
};

// Refuses a second record with the same owner (field 0) and running number
// (field 1), compared as they are stored: the table's key would refuse it.
// The number is named as `text` writes it. A hash set keeps the check
// linear in the records (its hash maps -0 to 0, as the table compares them).
class KeyCheck
{
public:
    using LfdNr = float (*)(const CCsvZeile&);
    using Text = QString (*)(float);

    KeyCheck(const char* was, const char* owner, LfdNr lfdNr, Text text)
        : m_was(was), m_owner(owner), m_lfdNr(lfdNr), m_text(text)
    {
    }

    void Reserve(qsizetype count) { m_keys.reserve(count); }

    std::optional<ArchivSchaden> operator()(qsizetype i, const CCsvZeile& z)
    {
        const std::pair<int, float> key(z.GetLong(0), m_lfdNr(z));
        const qsizetype before = m_keys.size();
        m_keys.insert(key);
        if (m_keys.size() > before)
            return std::nullopt;
        return Schaden(i, QStringLiteral("%1 %2 von %3 %4 doppelt")
                              .arg(QString::fromUtf8(m_was), m_text(key.second),
                                   QString::fromUtf8(m_owner))
                              .arg(key.first));
    }

private:
    const char* m_was;
    const char* m_owner;
    LfdNr m_lfdNr;
    Text m_text;
    QSet<std::pair<int, float>> m_keys;
};

float ShortLfdNr(const CCsvZeile& z)
{
    return ArchivFormat::ReadShort(z, 1);
}

float FloatLfdNr(const CCsvZeile& z)
{
    return ArchivFormat::ReadFloat(z, 1);
}

QString ObjektNrText(float nummer)
{
    return FormatFixed(nummer, 0);
}

// The checks of every record line, each line read once: its fields, then
// the records it refers to, then its own id or key. The work items come
// before every section that names one, the sheets before the
// measurements.
class RecordChecks
{
public:
    explicit RecordChecks(ArchivFormat::Layout layout) : m_layout(layout) {}

    // Sizes the sets the section's records go into, so that they grow
    // without being rebuilt.
    void Reserve(Abschnitt abschnitt, qsizetype count)
    {
        switch (abschnitt) {
        case Abschnitt::Bauleistungen:
            m_bauleistungen.reserve(count);
            break;
        case Abschnitt::Objekte:
            m_objektKey.Reserve(count);
            break;
        case Abschnitt::Messpunkte:
            m_messpunktKey.Reserve(count);
            break;
        case Abschnitt::Aufmassblaetter:
            m_blaetter.reserve(count);
            break;
        case Abschnitt::Messungen:
            m_messungKey.Reserve(count);
            break;
        default:
            break;
        }
    }

    std::optional<ArchivSchaden> operator()(Abschnitt abschnitt, qsizetype i, const CCsvZeile& z)
    {
        if (auto fehler = ArchivFelder::PruefeZeile(abschnitt, z, m_layout))
            return ArchivSchaden{static_cast<int>(i) + 1, fehler->text, fehler->ausserhalb};
        switch (abschnitt) {
        case Abschnitt::Baumassnahme:
            return std::nullopt;
        case Abschnitt::Bauleistungen:
            return m_bauleistungId(i, z);
        case Abschnitt::Objekte:
            return Either(m_zurBauleistung(i, z), [&] { return m_objektKey(i, z); });
        case Abschnitt::AbrBereiche:
            return m_zurBauleistung(i, z);
        case Abschnitt::Messpunkte:
            return Either(m_zurBauleistung(i, z), [&] { return m_messpunktKey(i, z); });
        case Abschnitt::Aufmassblaetter:
            return Either(m_zurBauleistung(i, z), [&] { return m_blattId(i, z); });
        case Abschnitt::Messungen:
            return Either(m_zumBlatt(i, z), [&] { return m_messungKey(i, z); });
        }
        return std::nullopt;
    }

private:
    template <class Then>
    static std::optional<ArchivSchaden> Either(std::optional<ArchivSchaden> first, Then then)
    {
        return first ? first : then();
    }

    ArchivFormat::Layout m_layout;
    static constexpr char kBauleistung[] = "Bauleistung";
    static constexpr char kAufmassblatt[] = "Aufmaßblatt";
    QSet<int> m_bauleistungen;
    QSet<int> m_blaetter;
    IdCheck m_bauleistungId{m_bauleistungen, 0, kBauleistung};
    IdCheck m_blattId{m_blaetter, 1, kAufmassblatt};
    ParentCheck m_zurBauleistung{m_bauleistungen, kBauleistung};
    ParentCheck m_zumBlatt{m_blaetter, kAufmassblatt};
    KeyCheck m_objektKey{"Objekt", kBauleistung, ShortLfdNr, ObjektNrText};
    KeyCheck m_messpunktKey{"Messpunkt", kBauleistung, FloatLfdNr, ArchivFormat::LaufendeNrText};
    KeyCheck m_messungKey{"Messung", kAufmassblatt, FloatLfdNr, ArchivFormat::LaufendeNrText};
};

} // namespace

QString ArchivSchaden::Meldung() const
{
    const QString kopf = ausserhalb
                             ? QStringLiteral("Eine Zahl der Importdatei liegt außerhalb ihres Bereichs")
                             : QStringLiteral("Die Importdatei ist beschädigt");
    return QStringLiteral("%1 (Zeile %2):\n%3\n\nEs wurde nichts importiert.").arg(kopf).arg(zeile).arg(text);
}

std::optional<ArchivSchaden> PruefeArchiv(const QStringList& lines)
{
    for (const Abschnitt abschnitt : ArchivFormat::kAlleAbschnitte) {
        const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
        if (lage.Exists() && !lage.IsClosed())
            return Schaden(lage.begin, QStringLiteral("Abschnitt %1 ohne Ende").arg(ArchivFormat::Name(abschnitt)));
    }
    RecordChecks checks(ArchivFormat::LayoutOf(lines));
    for (const Abschnitt abschnitt : ArchivFormat::kAlleAbschnitte) {
        if (abschnitt == Abschnitt::Baumassnahme)
            continue;
        // An absent section has no records.
        const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
        checks.Reserve(abschnitt, lage.RecordCount());
        if (auto s = EachRecord(lines, lage,
                                [&](qsizetype i, const CCsvZeile& z) { return checks(abschnitt, i, z); }))
            return s;
    }
    return std::nullopt;
}
