/*
 * Reads a master-data table's rows with a SELECT built from the field descriptions, runs its usage
 * queries, and converts rows between their held and stored forms. Lesen fills each row column by
 * column, in exactly the order SelectSql emits them. Speicherform and GleichGespeichert apply the
 * blank-entry rule (stored " ", held empty) in opposite directions. EingebauteIds decides built-in
 * rows from stored data only. The free functions read, format and compare one-decimal numbers and
 * bring scheme texts into normal form.
 */
#include "core/masterdata/WertelistenTabelle.h"

#include "core/db/CDb.h"
#include "core/model/NumberText.h"
#include "core/model/LeererName.h"
#include "core/model/SdFactor.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoStatement.h"

#include <QStringList>

#include <map>

namespace {

QString Quoted(const char* name)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
}

// "SELECT id, <stored columns>[, eigene_Def][, def_ZTVT_ID] FROM table"; all
// names come from the descriptions in code.
QString SelectSql(const WertelistenTabelle& t, bool sortiert)
{
    // The id is always column 0, so Lesen reads it first and counts the other columns from 1.
    QStringList columns{Quoted(t.idSpalte)};
    for (const WertelistenFeld& feld : t.felder)
        if (feld.spalte)
            columns << Quoted(feld.spalte);
    if (t.mitEigeneDef)
        columns << QStringLiteral("\"eigene_Def\"");
    if (t.mitDefZtvt)
        columns << QStringLiteral("\"def_ZTVT_ID\"");
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(columns.join(QLatin1String(", ")), Quoted(t.tabelle));
    // An empty sort text adds no ORDER BY, and the rows come in table order even when sorted order
    // is asked for.
    if (sortiert && *t.sortierung)
        sql += QStringLiteral(" ORDER BY ") + QLatin1String(t.sortierung);
    return sql;
}

} // namespace

bool IstLeerEintrag(const QString& text)
{
    return IstLeererName(text) || text == QLatin1String(kLeer);
}

std::vector<WerteZeile> WertelistenTabelle::Lesen(CDb& db, bool sortiert) const
{
    DaoStatement stmt(db.m_db.Handle(), SelectSql(*this, sortiert), "Wertelisten");
    std::vector<WerteZeile> zeilen;
    const int anzahlFelder = static_cast<int>(felder.size());
    while (stmt.Step()) {
        WerteZeile zeile;
        zeile.id = static_cast<int32_t>(stmt.ColumnInt64(0));
        int column = 1;
        zeile.texte.reserve(anzahlTexte);
        for (int i = 0; i < anzahlFelder; ++i) {
            const WertelistenFeld& feld = felder[static_cast<size_t>(i)];
            // Text fields each take a column. Value fields take a float column only when they have
            // one; a column-less field takes its constant and consumes no column, just as
            // SelectSql left it out.
            if (i < anzahlTexte) {
                QString text = stmt.ColumnText(column++);
                // A stored " " or an older "<leer>" is held as an empty text, so the editor shows
                // its hint in the empty field.
                if (feld.leerText && IstLeerEintrag(text))
                    text.clear();
                zeile.texte << text;
            } else if (feld.spalte) {
                zeile.werte.push_back(stmt.ColumnFloat(column++));
            } else {
                zeile.werte.push_back(feld.konstante);
            }
        }
        // These optional columns follow the field columns, in the order SelectSql appended them.
        if (mitEigeneDef)
            zeile.eigeneDef = stmt.ColumnInt64(column++) != 0;
        if (mitDefZtvt)
            zeile.defZtvtId = static_cast<int32_t>(stmt.ColumnInt64(column++));
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::optional<Verwendung> WertelistenTabelle::FindeVerwendung(CDb& db, int32_t id) const
{
    // Queries run in their listed order, and the first one that returns a row decides the result.
    // If the first finds nothing and the second finds a sheet, every text comes from the second.
    for (const Verwendungsabfrage& abfrage : verwendung) {
        DaoStatement stmt(db.m_db.Handle(), QString::fromUtf8(abfrage.sql), "Wertelisten");
        stmt.Bind(1, id);
        if (!stmt.Step())
            continue;
        Verwendung v;
        v.label = QString::fromUtf8(abfrage.label);
        // Only a label holding %1 receives column 0, so a fixed label is used as written.
        if (v.label.contains(QLatin1String("%1")))
            v.label = v.label.arg(stmt.ColumnText(0));
        const QString text = QString::fromUtf8(abfrage.text);
        // The count chooses how many of columns 1 and 2 fill %1 and %2. Any other count leaves the
        // text unfilled.
        switch (abfrage.textArgumente) {
        case 2: v.text = text.arg(stmt.ColumnText(1), stmt.ColumnText(2)); break;
        case 1: v.text = text.arg(stmt.ColumnText(1)); break;
        default: v.text = text; break;
        }
        v.meldung = QString::fromUtf8(abfrage.meldung);
        if (abfrage.meldungAenderung)
            v.meldungAenderung = QString::fromUtf8(abfrage.meldungAenderung);
        return v;
    }
    return std::nullopt;
}

WerteZeile WertelistenTabelle::Speicherform(const WerteZeile& zeile) const
{
    WerteZeile form = zeile;
    // Every form of the blank entry (empty, blanks only, "<leer>") is written as a single " ".
    for (int i = 0; i < anzahlTexte && i < form.texte.size(); ++i)
        if (felder[static_cast<size_t>(i)].leerText && IstLeerEintrag(form.texte[i]))
            form.texte[i] = QStringLiteral(" ");
    return form;
}

bool WertelistenTabelle::GleichGespeichert(const WerteZeile& gespeichert,
                                           const WerteZeile& gehalten) const
{
    if (mitEigeneDef && gespeichert.eigeneDef != gehalten.eigeneDef)
        return false;
    for (size_t i = 0; i < felder.size(); ++i) {
        const WertelistenFeld& feld = felder[i];
        const int index = static_cast<int>(i);
        if (index < anzahlTexte) {
            const QString& a = gespeichert.texte[index];
            const QString& b = gehalten.texte[index];
            // Texts that differ only in the form of their blank entry count as equal. For example,
            // a stored "<leer>" and a held empty text match, so such a row is not rewritten.
            if (a != b && !(feld.leerText && IstLeerEintrag(a) && IstLeerEintrag(b)))
                return false;
        } else if (feld.spalte) {
            const size_t w = static_cast<size_t>(index - anzahlTexte);
            // Values are compared exactly, not as shown figures. Column-less fields are never
            // compared.
            if (!(gespeichert.werte[w] == gehalten.werte[w]))
                return false;
        }
    }
    return true;
}

std::set<int32_t> WertelistenTabelle::Verweise(CDb& db) const
{
    std::set<int32_t> ids;
    // An empty reference query runs nothing and reserves no id. NULL references are skipped.
    if (!*verweise)
        return ids;
    DaoStatement stmt(db.m_db.Handle(), QString::fromUtf8(verweise), "Wertelisten");
    while (stmt.Step())
        if (!stmt.ColumnIsNull(0))
            ids.insert(static_cast<int32_t>(stmt.ColumnInt64(0)));
    return ids;
}

std::set<int32_t> WertelistenTabelle::EingebauteIds(const std::vector<WerteZeile>& gespeichert) const
{
    std::set<int32_t> ids;
    std::map<QString, int32_t> ersteMitName;
    for (const WerteZeile& zeile : gespeichert) {
        switch (eingebaut) {
        case Eingebaut::NichtEigene:
            if (!zeile.eigeneDef)
                ids.insert(zeile.id);
            break;
        case Eingebaut::NachName:
            if (!zeile.texte.isEmpty() && istEingebauterName(zeile.texte[0])) {
                // Among rows stored under one built-in name, the smallest id wins. With ids 7 and
                // then 3, id 7 is kept first and is then replaced by 3, so only 3 becomes
                // built-in.
                const auto [it, neu] = ersteMitName.emplace(zeile.texte[0], zeile.id);
                if (!neu && zeile.id < it->second)
                    it->second = zeile.id;
            }
            break;
        case Eingebaut::Keine:
            break;
        }
    }
    for (const auto& [name, id] : ersteMitName)
        ids.insert(id);
    return ids;
}

Eingabezahl LeseWert(const WertelistenFeld& feld, const QString& text)
{
    const QString name = QString::fromUtf8(feld.name);
    // An empty text reads as the figure 0 and shows no message.
    Eingabezahl wert = text.isEmpty() ? LeseZahl(QStringLiteral("0"), QString())
                                      : LeseDezimal(text, name, feld.bereich, kVorschriftStellen);
    // A tolerance below 0 would lift the limit above the target thickness;
    // the field shows such an entry (and 0,04, kept as 0.0) as empty, so it
    // is stored as 0.
    if (wert.Gelesen() && !(wert.wert > 0))
        wert.wert = 0;
    return wert;
}

QString FormatWert(float value)
{
    const Dezimal wert = Vorschriftswert(value);
    // The figure is rounded before the test, so a value that rounds to 0 also shows an empty
    // field.
    return wert.IsPositiv() ? wert.Text() : QString();
}

bool GleicherWert(float a, float b)
{
    return Vorschriftswert(a) == Vorschriftswert(b);
}

QString NormalizeSchema(const QString& text)
{
    // For example, "A;  B ;C" becomes "A ; B ; C". Empty parts stay, so "A;;B" becomes "A ;  ; B".
    QStringList names = text.split(QLatin1Char(';'));
    for (QString& name : names)
        name = name.trimmed();
    return names.join(QLatin1String(" ; "));
}
