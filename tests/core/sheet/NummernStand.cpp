/*
 * Reads a work item's state from the database into a NummernStand and renders it as text for
 * failure messages. Abfragen keeps one prepared DaoStatement per SQL text, keyed by the text's
 * address rather than its content, and resets it on every use. The readers here bind the work item
 * id and step through the rows. Lesen fills the sheets, the measurements joined with their points,
 * the point row numbers, the billing areas and the direction flag in turn. Mit and Gedeckt search
 * the measurements, and Text lists them per sheet.
 */
#include "NummernStand.h"

#include "core/db/CDb.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CBauleistung.h"

#include <QStringList>

#include <sqlite3.h>

#include <charconv>
#include <cmath>

QString LfdNrText(float lfdNr)
{
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 2.3f prints as 2.3. Any float fits in 32 characters. No terminator is written, so the length
    // comes from ende.ptr.
    char text[32];
    const std::to_chars_result ende = std::to_chars(std::begin(text), std::end(text), lfdNr);
    return QString::fromLatin1(text, ende.ptr - text);
}

bool IstGanz(float lfdNr)
{
    // True for 3.0f and -2.0f but false for 2.5f, because the floor differs from the value.
    return lfdNr == std::floor(lfdNr);
}

float Km(int meter)
{
    // Divides in double before narrowing, so 1250 m gives 1.25f.
    return static_cast<float>(meter / 1000.0);
}

int Meter(float km)
{
    // Rounds rather than truncates. 0.2f is stored slightly off 0.2, so a product just below 200
    // still gives 200.
    return static_cast<int>(std::lround(static_cast<double>(km) * 1000.0));
}

DaoStatement& Abfragen::operator()(const char* sql)
{
    // The map key is the pointer, so each call site must pass the same literal for its statement
    // to be reused.
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements
                 .emplace(sql, DaoStatement(m_db.m_db.Handle(), QString::fromLatin1(sql), "test"))
                 .first;
    // A statement that an earlier use left partly stepped starts again at its first row.
    it->second.Reset();
    return it->second;
}

QStringList Abfragen::Zeilen(const char* sql)
{
    DaoStatement& stmt = (*this)(sql);
    QStringList zeilen;
    while (stmt.Step()) {
        QStringList spalten;
        for (int c = 0; c < sqlite3_column_count(stmt.Handle()); ++c)
            spalten.append(stmt.ColumnText(c));
        // Each row becomes one string, for example "3|P1" for a two-column query.
        zeilen.append(spalten.join(u'|'));
    }
    return zeilen;
}

namespace {

std::vector<NummernPunkt> Punkte(Abfragen& abfragen, int32_t bauleistungId)
{
    // The LEFT JOIN keeps measurements that have no point row, which then read hatPunkt false. The
    // point is matched by work item and running number, not by sheet. Rows are ordered by running
    // number and then sheet, so equal numbers on different sheets lie next to each other.
    DaoStatement& stmt = abfragen(
        "SELECT m.Aufmassblatt_ID, m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, "
        "m.Schicht4, m.Schicht5, p.LfdNr IS NOT NULL, p.Station, p.LZA FROM Messung m "
        "JOIN Aufmassblatt a ON a.Aufmassblatt_ID = m.Aufmassblatt_ID LEFT JOIN Messpunkt p ON "
        "p.Bauleistung_ID = a.Bauleistung_ID AND p.LfdNr = m.LfdNr WHERE a.Bauleistung_ID = ?1 "
        "ORDER BY m.LfdNr, m.Aufmassblatt_ID");
    stmt.Bind(1, bauleistungId);
    std::vector<NummernPunkt> punkte;
    while (stmt.Step()) {
        NummernPunkt p;
        p.blatt = static_cast<int32_t>(stmt.ColumnInt64(0));
        p.lfdNr = stmt.ColumnFloat(1);
        p.bemerkung = stmt.ColumnText(2);
        for (int i = 0; i < 5; ++i)
            p.werte[static_cast<size_t>(i)] = stmt.ColumnFloat(3 + i);
        // Column 8 is the IS NOT NULL test, which is 1 when a Messpunkt row matched.
        p.hatPunkt = stmt.ColumnInt64(8) != 0;
        p.station = stmt.ColumnFloat(9);
        p.lza = stmt.ColumnText(10);
        punkte.push_back(p);
    }
    return punkte;
}

std::vector<float> Punktzeilen(Abfragen& abfragen, int32_t bauleistungId)
{
    DaoStatement& stmt =
        abfragen("SELECT LfdNr FROM Messpunkt WHERE Bauleistung_ID = ?1 ORDER BY LfdNr");
    stmt.Bind(1, bauleistungId);
    std::vector<float> nummern;
    while (stmt.Step())
        nummern.push_back(stmt.ColumnFloat(0));
    return nummern;
}

std::vector<NummernBereich> Bereiche(Abfragen& abfragen, int32_t bauleistungId)
{
    DaoStatement& stmt = abfragen("SELECT AbrBer_ID, LfdNr_von, LfdNr_bis FROM Abrechnungsbereich "
                                  "WHERE Bauleistung_ID = ?1 ORDER BY AbrBer_ID");
    stmt.Bind(1, bauleistungId);
    std::vector<NummernBereich> bereiche;
    while (stmt.Step())
        bereiche.push_back(
            {static_cast<int>(stmt.ColumnInt64(0)), stmt.ColumnFloat(1), stmt.ColumnFloat(2)});
    return bereiche;
}

bool Absteigend(Abfragen& abfragen, int32_t bauleistungId)
{
    DaoStatement& stmt = abfragen("SELECT Flags FROM Bauleistung WHERE Bauleistung_ID = ?1");
    stmt.Bind(1, bauleistungId);
    CBauleistung bauleistung;
    // When no work item row exists, Flags is taken as 0 and the direction reads as ascending.
    bauleistung.Flags = stmt.Step() ? static_cast<int32_t>(stmt.ColumnInt64(0)) : 0;
    // This statement is stepped only once, so it is reset here rather than left holding an
    // unfinished row.
    stmt.Reset();
    return bauleistung.IsFlag16();
}

} // namespace

std::vector<int32_t> NummernStand::BlattIds(Abfragen& abfragen, int32_t bauleistungId)
{
    DaoStatement& stmt =
        abfragen("SELECT Aufmassblatt_ID FROM Aufmassblatt WHERE Bauleistung_ID = ?1 "
                 "ORDER BY Aufmassblatt_ID");
    stmt.Bind(1, bauleistungId);
    std::vector<int32_t> ids;
    while (stmt.Step())
        ids.push_back(static_cast<int32_t>(stmt.ColumnInt64(0)));
    return ids;
}

NummernStand NummernStand::Lesen(Abfragen& abfragen, int32_t bauleistungId)
{
    NummernStand s;
    // Each reader runs its own statement, so the order of these calls does not matter.
    s.blaetter = BlattIds(abfragen, bauleistungId);
    s.punkte = Punkte(abfragen, bauleistungId);
    s.punktzeilen = Punktzeilen(abfragen, bauleistungId);
    s.bereiche = Bereiche(abfragen, bauleistungId);
    s.absteigend = Absteigend(abfragen, bauleistungId);
    return s;
}

const NummernPunkt* NummernStand::Mit(const QString& bemerkung) const
{
    // When several measurements share a remark, this returns the one with the lowest running
    // number, because punkte is sorted that way.
    for (const NummernPunkt& p : punkte)
        if (p.bemerkung == bemerkung)
            return &p;
    return nullptr;
}

std::set<QString> NummernStand::Gedeckt(float von, float bis) const
{
    std::set<QString> gedeckt;
    for (const NummernPunkt& p : punkte)
        if (IstGanz(p.lfdNr) && CAbrBereich::Umfasst(von, bis, static_cast<int>(p.lfdNr)))
            gedeckt.insert(p.bemerkung);
    return gedeckt;
}

QString NummernStand::Text() const
{
    QStringList zeilen;
    for (int32_t blatt : blaetter) {
        QStringList imBlatt;
        // This scans all measurements for each sheet and keeps the sheets' id order.
        for (const NummernPunkt& p : punkte)
            if (p.blatt == blatt)
                imBlatt.append(QStringLiteral("%1 %2 (%3 m %4)")
                                   .arg(LfdNrText(p.lfdNr), p.bemerkung)
                                   .arg(Meter(p.station))
                                   .arg(p.lza));
        zeilen.append(
            QStringLiteral("    sheet %1: %2").arg(blatt).arg(imBlatt.join(QStringLiteral(", "))));
    }
    QStringList texte;
    for (const NummernBereich& b : bereiche)
        texte.append(
            QStringLiteral("%1: %2 - %3").arg(b.id).arg(LfdNrText(b.von), LfdNrText(b.bis)));
    zeilen.append(QStringLiteral("    areas %1; direction %2")
                      .arg(texte.join(QStringLiteral(", ")), absteigend
                                                                 ? QStringLiteral("descending")
                                                                 : QStringLiteral("ascending")));
    return zeilen.join(u'\n');
}
