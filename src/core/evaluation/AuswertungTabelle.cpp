#include "core/evaluation/AuswertungTabelle.h"

#include "core/evaluation/CAuswertung.h"
#include "core/model/TextDateiSchreiber.h"
#include "core/model/NumberText.h"
#include "core/model/mixes/CTable_Tragschicht.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

const QChar kSemikolon = QLatin1Char(';');

// The part of a base course's head above its name ending.
QString TragschichtKopf(int kind)
{
    return kind == CTable_Tragschicht::kKindTDS ? QStringLiteral("Tragdeck-")
                                                : QStringLiteral("Asphalttrag-");
}

// The characters that would split a CSV field: the separator, a quote, a
// line break.
bool IstCsvSonderzeichen(QChar c)
{
    return c == kSemikolon || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A field holding one of them goes in quotes, its quotes doubled, so that it
// stays one field.
void AppendCsvFeld(QString& zeile, QStringView feld)
{
    if (std::none_of(feld.begin(), feld.end(), IstCsvSonderzeichen)) {
        zeile += feld;
        return;
    }
    zeile += QLatin1Char('"');
    zeile += feld.toString().replace(QLatin1String("\""), QLatin1String("\"\""));
    zeile += QLatin1Char('"');
}

// TAB, CR and LF would break the row apart: they become blanks.
void AppendClipboardFeld(QString& zeile, QStringView feld)
{
    for (const QChar c : feld) {
        const bool trennt = c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
        zeile += trennt ? QLatin1Char(' ') : c;
    }
}

// The station field of each row: the station of the row itself or, for a
// ditto row, of the last row with a station. Rows in a run ask for the same
// station, so its text is made once.
class StationFeld
{
public:
    explicit StationFeld(const CAuswertung& auswertung) : m_auswertung(auswertung) {}

    QStringView Text(int i)
    {
        const int k = m_auswertung.FindLastMeasuredRow(i);
        if (k != m_nZeile) {
            m_nZeile = k;
            m_strText = FormatFixed(m_auswertung.m_Zeilen.at(static_cast<size_t>(k)).m_fStation, 3);
        }
        return m_strText;
    }

private:
    const CAuswertung& m_auswertung;
    int m_nZeile = -1;
    QString m_strText;
};

// The fields of a row as texts, every "." a "," (decimal commas for the
// spreadsheet, remarks too), written into one buffer that the next row
// reuses: a row costs no text of its own.
class ZeilenFelder
{
public:
    explicit ZeilenFelder(const CAuswertung& auswertung) : m_auswertung(auswertung), m_station(auswertung) {}

    // Calls feld(text) for each field of row i.
    template <class Feld> void ForEach(int i, Feld&& feld)
    {
        Fill(i);
        qsizetype start = 0;
        for (const qsizetype ende : m_enden) {
            feld(QStringView(m_text.data() + start, ende - start));
            start = ende;
        }
    }

    // Whether a field of the row ForEach passed on holds a character that
    // would split a CSV field.
    bool HatCsvSonderzeichen() const { return m_bCsvSonderzeichen; }

private:
    void Fill(int i)
    {
        m_text.clear();
        m_enden.clear();
        m_bCsvSonderzeichen = false;
        const CAuswertungszeile& zeile = m_auswertung.m_Zeilen.at(static_cast<size_t>(i));
        if (zeile.m_bKommentar) {
            Text({});
            Text(zeile.GetObjekt());
            return;
        }
        Text(m_station.Text(i));
        Zahl([&](char* out) { return zeile.WriteLfdNrText(out); });
        Text(zeile.m_strLZA);
        for (int c = kErsteWertSpalte; c <= kLetzteWertSpalte; ++c) {
            const int spalte = LayerTypeToColumn(GetColumnValueIndex(c));
            Zahl([&](char* out) { return zeile.WriteWertText(out, spalte); });
        }
        Text(zeile.m_strBemerkung);
        for (int k = 0; k < 5; ++k)
            Zahl([&](char* out) { return zeile.WriteHoeheText(out, k); });
        Zahl([&](char* out) { return zeile.WriteLageText(out); });
    }

    void Text(QStringView text)
    {
        for (const QChar c : text) {
            m_bCsvSonderzeichen = m_bCsvSonderzeichen || IstCsvSonderzeichen(c);
            m_text.append(c == QLatin1Char('.') ? u',' : c.unicode());
        }
        m_enden.append(m_text.size());
    }

    // The ASCII text write(out) makes, as a field.
    template <class Write> void Zahl(Write&& write)
    {
        char zahl[CAuswertungszeile::kZahlTextMax];
        const char* ende = write(zahl);
        const qsizetype start = m_text.size();
        m_text.resize(start + (ende - zahl));
        std::transform(static_cast<const char*>(zahl), ende, m_text.data() + start,
                       [](char c) { return c == '.' ? u',' : static_cast<char16_t>(c); });
        m_enden.append(m_text.size());
    }

    const CAuswertung& m_auswertung;
    StationFeld m_station;
    QVarLengthArray<char16_t, 512> m_text;
    QVarLengthArray<qsizetype, 20> m_enden;
    bool m_bCsvSonderzeichen = false;
};

// The fields of a line joined by sep, each appended by append.
template <class Felder, class Append>
QString Verbinde(Felder&& felder, QChar sep, Append append)
{
    QString zeile;
    zeile.reserve(160);
    bool erstes = true;
    felder([&](QStringView feld) {
        if (!erstes)
            zeile += sep;
        erstes = false;
        append(zeile, feld);
    });
    return zeile;
}

// The CSV line of row i, into `zeile`, which the next line reuses. Most lines
// need no quotes: their fields are copied as they are; a line with a field
// to quote is joined field by field.
void CsvZeile(ZeilenFelder& zeilenFelder, int i, QString& zeile)
{
    QVarLengthArray<QStringView, 32> felder;
    zeilenFelder.ForEach(i, [&felder](QStringView feld) { felder.append(feld); });
    if (zeilenFelder.HatCsvSonderzeichen()) {
        zeile = Verbinde([&felder](auto&& feld) { std::for_each(felder.begin(), felder.end(), feld); },
                         kSemikolon, AppendCsvFeld);
        return;
    }
    qsizetype laenge = std::max<qsizetype>(felder.size() - 1, 0);
    for (QStringView feld : felder)
        laenge += feld.size();
    zeile.resize(laenge);
    QChar* out = zeile.data();
    for (qsizetype k = 0; k < felder.size(); ++k) {
        if (k > 0)
            *out++ = kSemikolon;
        out = std::copy(felder[k].begin(), felder[k].end(), out);
    }
}

// A header line: its fields as they stand (they hold no decimal numbers).
QString KopfZeile(const QStringList& felder, QChar sep)
{
    return felder.join(sep);
}

// The rows of the evaluated range that exist.
std::pair<int, int> Bereich(const CAuswertung& auswertung)
{
    return {std::max(auswertung.m_nErsteZeile, 0),
            std::min(auswertung.m_nLetzteZeile, auswertung.GetRowCount() - 1)};
}

// Passes the lines of the CSV file to zeile(QStringView), one at a time: a
// row's line is made in a text that the next row's line reuses.
template <class Zeile> void ForEachCsvZeile(const CAuswertung& auswertung, Zeile&& zeile)
{
    for (const QStringList& kopf : GetTabellenKopf(auswertung))
        zeile(KopfZeile(kopf, kSemikolon));
    const auto [erste, letzte] = Bereich(auswertung);
    ZeilenFelder zeilenFelder(auswertung);
    QString text;
    for (int i = erste; i <= letzte; ++i) {
        CsvZeile(zeilenFelder, i, text);
        zeile(QStringView(text));
    }
}

} // namespace

int GetColumnValueIndex(int c)
{
    constexpr int codes[] = {4, 0, 1, 2, 3, 5, 6};
    if (c < kErsteWertSpalte || c > kLetzteWertSpalte)
        return 4;
    return codes[c - kErsteWertSpalte];
}

std::array<QStringList, 3> GetTabellenKopf(const CAuswertung& auswertung)
{
    const CBauleistung& b = auswertung.m_Bauleistung;
    const bool ts1 = b.HasTragschicht1();
    const bool deckePlus = auswertung.m_nVariante == 4 || auswertung.m_nVariante == 11;
    std::array<QStringList, 3> kopf;
    kopf[0] = QStringList{QStringLiteral("Station bzw."), QStringLiteral("Messpunkt"), QString(),
                          QStringLiteral("Fundations-"),
                          ts1 ? TragschichtKopf(b.GetTragschicht1Typ()) : QString(),
                          TragschichtKopf(b.GetTragschicht2Typ()), QStringLiteral("Binder-"),
                          QStringLiteral("Deck-"), QStringLiteral("Decke"),
                          deckePlus ? QStringLiteral("Decke +") : QStringLiteral("Deckschicht +"),
                          QStringLiteral("Bemerkungen"), QStringLiteral("Höhe"),
                          QStringLiteral("Höhe"), QStringLiteral("Höhe"), QStringLiteral("Höhe"),
                          QStringLiteral("Höhe Unterk."), QStringLiteral("Lage"), QString()};
    kopf[1] = QStringList{QStringLiteral("[km]"), QStringLiteral(" Nr."), QStringLiteral("Ort"),
                          QStringLiteral("schicht [cm]"),
                          ts1 ? b.GetSchichtName1() + QStringLiteral("[cm]") : QString(),
                          b.GetSchichtName2() + QStringLiteral(" [cm]"),
                          QStringLiteral("schicht [cm]"), QStringLiteral("schicht [cm]"),
                          deckePlus ? QStringLiteral("6 + 7 [cm]") : QStringLiteral(" [cm]"),
                          QStringLiteral("Tragschicht [cm]"), QString(),
                          QStringLiteral("Bestand [m]"), QStringLiteral("Deckbuch [m]"),
                          QStringLiteral("Decke [m]"), QStringLiteral("Frässchicht [m]"),
                          QStringLiteral("STS/FSS [m]"), QStringLiteral("zur Achse [m]"), QString()};
    for (int n = 1; n <= 17; ++n)
        kopf[2].append(QString::number(n));
    return kopf;
}

QStringList BuildCsvLines(const CAuswertung& auswertung)
{
    QStringList zeilen;
    zeilen.reserve(3 + GetTabellenZeilen(auswertung));
    ForEachCsvZeile(auswertung, [&zeilen](QStringView zeile) { zeilen.append(zeile.toString()); });
    return zeilen;
}

int GetTabellenZeilen(const CAuswertung& auswertung)
{
    const auto [erste, letzte] = Bereich(auswertung);
    return std::max(letzte - erste + 1, 0);
}

bool WriteCsvFile(const CAuswertung& auswertung, const QString& path)
{
    // Each line goes to the file as it is made: no list of every line.
    TextDateiSchreiber datei(path);
    if (!datei.Open())
        return false;
    ForEachCsvZeile(auswertung, [&datei](QStringView zeile) { datei.AddLine(zeile); });
    return datei.Commit();
}

QString BuildClipboardText(const CAuswertung& auswertung)
{
    QStringList kopf;
    for (const QStringList& felder : GetTabellenKopf(auswertung))
        kopf.append(KopfZeile(felder, QLatin1Char('\t')));
    QString text = kopf.join(QLatin1Char('\n')) + QStringLiteral("\r\n");
    const auto [erste, letzte] = Bereich(auswertung);
    ZeilenFelder zeilenFelder(auswertung);
    for (int i = erste; i <= letzte; ++i) {
        text += Verbinde([&](auto&& feld) { zeilenFelder.ForEach(i, feld); },
                         QLatin1Char('\t'), AppendClipboardFeld);
        text += QStringLiteral("\r\n");
    }
    return text;
}
