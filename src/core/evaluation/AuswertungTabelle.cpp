#include "core/evaluation/AuswertungTabelle.h"

#include "core/evaluation/CAuswertung.h"
#include "core/model/TextDateiSchreiber.h"
#include "core/model/NumberText.h"
#include "core/model/Windows1252.h"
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
bool IstCsvSonderzeichen(char16_t c)
{
    return c == u';' || c == u'"' || c == u'\r' || c == u'\n';
}
bool IstCsvSonderzeichen(QChar c)
{
    return IstCsvSonderzeichen(c.unicode());
}
bool IstCsvSonderzeichen(char byte)
{
    return IstCsvSonderzeichen(static_cast<char16_t>(static_cast<unsigned char>(byte)));
}

// A field holding one of them goes in quotes, its quotes doubled, so that it
// stays one field; a character the file cannot hold stands as its token.
void AppendCsvFeld(QString& zeile, QStringView feld)
{
    if (FremdesZeichen(feld)) {
        AppendCsvFeld(zeile, MitZeichenTokens(feld.toString()));
        return;
    }
    if (std::none_of(feld.begin(), feld.end(), [](QChar c) { return IstCsvSonderzeichen(c); })) {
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
    StationFeld(const StationFeld&) = delete;
    StationFeld& operator=(const StationFeld&) = delete;

    // Writes the station text of row i (ASCII) into out; its end.
    char* Write(int i, char* out)
    {
        const int k = m_auswertung.FindLastMeasuredRow(i);
        if (k != m_nZeile) {
            m_nZeile = k;
            const float station = m_auswertung.m_Zeilen.at(static_cast<size_t>(k)).m_fStation;
            m_nLaenge = WriteFixed(m_text.data(), station, 3) - m_text.data();
        }
        return std::copy_n(m_text.data(), m_nLaenge, out);
    }

private:
    const CAuswertung& m_auswertung;
    int m_nZeile = -1;
    std::array<char, kFixedTextMax> m_text{};
    qsizetype m_nLaenge = 0;
};

// The row's value columns shown in the table's value columns, left to right.
const std::array<int, kLetzteWertSpalte - kErsteWertSpalte + 1> kWertSpalten = [] {
    std::array<int, kLetzteWertSpalte - kErsteWertSpalte + 1> spalten{};
    for (int c = kErsteWertSpalte; c <= kLetzteWertSpalte; ++c)
        spalten[static_cast<size_t>(c - kErsteWertSpalte)] = LayerTypeToColumn(GetColumnValueIndex(c));
    return spalten;
}();

// The fields of row i in their order, each passed to felder.Text(text, name)
// with the field's name as the user knows it or, for a number, to
// felder.Zahl(write), where write(out) writes its ASCII text into out (room
// for CAuswertungszeile::kZahlTextMax characters) and returns its end. An
// object row is an empty field and the object name.
template <class Felder>
void ForEachFeld(const CAuswertung& auswertung, StationFeld& station, int i, Felder& felder)
{
    const CAuswertungszeile& zeile = auswertung.m_Zeilen.at(static_cast<size_t>(i));
    if (zeile.m_bKommentar) {
        felder.Text({}, "");
        felder.Text(zeile.GetObjekt(), "Objekt");
        return;
    }
    felder.Zahl([&](char* out) { return station.Write(i, out); });
    felder.Zahl([&](char* out) { return zeile.WriteLfdNrText(out); });
    felder.Text(zeile.m_strLZA, "Lage zur Achse");
    for (const int spalte : kWertSpalten)
        felder.Zahl([&](char* out) { return zeile.WriteWertText(out, spalte); });
    felder.Text(zeile.m_strBemerkung, "Bemerkungen");
    for (int k = 0; k < 5; ++k)
        felder.Zahl([&](char* out) { return zeile.WriteHoeheText(out, k); });
    felder.Zahl([&](char* out) { return zeile.WriteLageText(out); });
}

// The fields of a row as texts, numbers with decimal commas for the
// spreadsheet and texts as typed, written into one buffer that the next row
// reuses: a row costs no text of its own.
class ZeilenFelder
{
public:
    explicit ZeilenFelder(const CAuswertung& auswertung) : m_auswertung(auswertung), m_station(auswertung) {}

    // Calls feld(text) for each field of row i.
    template <class Feld> void ForEach(int i, Feld&& feld)
    {
        m_text.clear();
        m_enden.clear();
        ForEachFeld(m_auswertung, m_station, i, *this);
        qsizetype start = 0;
        for (const qsizetype ende : m_enden) {
            feld(QStringView(m_text.data() + start, ende - start));
            start = ende;
        }
    }

    // The fields of the row, as ForEachFeld passes them.
    void Text(QStringView text, const char*)
    {
        m_text.append(text.utf16(), text.size());
        m_enden.append(m_text.size());
    }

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

private:
    const CAuswertung& m_auswertung;
    StationFeld m_station;
    QVarLengthArray<char16_t, 512> m_text;
    QVarLengthArray<qsizetype, 20> m_enden;
};

// A CSV field from its characters (each one byte of Windows-1252 or a
// character below 0x80): a field holding a character that would split it
// goes in quotes, its quotes doubled. The end of the field in out, which has
// room for twice the characters and two.
template <class Zeichen> char* WriteCsvText(char* out, const Zeichen* text, qsizetype laenge)
{
    const Zeichen* ende = text + laenge;
    const bool inQuotes = std::any_of(text, ende, [](Zeichen c) { return IstCsvSonderzeichen(c); });
    if (!inQuotes)
        return std::transform(text, ende, out, [](Zeichen c) { return static_cast<char>(c); });
    *out++ = '"';
    for (const Zeichen* c = text; c != ende; ++c) {
        if (*c == '"')
            *out++ = '"';
        *out++ = static_cast<char>(*c);
    }
    *out++ = '"';
    return out;
}

// The most bytes the fields ForEachFeld passes can take in a CSV line, each
// with its separator: a text ten bytes a character (one the file cannot
// hold is its token, "{#U+FFFD#}", a pair of halves "{#U+10FFFF#}"; any
// other at most a doubled quote) and its quotes, a number kZahlTextMax.
struct CsvHoechstLaenge
{
    qsizetype bytes = 0;
    void Text(QStringView text, const char*) { bytes += 10 * text.size() + 3; }
    template <class Write> void Zahl(Write&&) { bytes += CAuswertungszeile::kZahlTextMax + 1; }
};

// The CSV line of a row, made as the file's Windows-1252 bytes straight from
// the row's numbers and texts, where the file writer has room for it.
// Numbers are ASCII; a text with a character beyond ASCII goes through the
// codec, one the encoding lacks as its token. The fields are joined as
// ZeilenFelder and AppendCsvFeld join them.
class CsvBytesZeile
{
public:
    explicit CsvBytesZeile(const CAuswertung& auswertung) : m_auswertung(auswertung), m_station(auswertung) {}

    // The most bytes the line of row i can take.
    qsizetype HoechstLaenge(int i)
    {
        CsvHoechstLaenge laenge;
        ForEachFeld(m_auswertung, m_station, i, laenge);
        return laenge.bytes;
    }

    // Writes the line of row i into out, which has room for HoechstLaenge(i)
    // bytes; its end.
    char* Write(int i, char* out)
    {
        m_out = out;
        m_zahlen = out;
        m_bErstes = true;
        ForEachFeld(m_auswertung, m_station, i, *this);
        DezimalKommas();
        return m_out;
    }

    // The fields of the row, as ForEachFeld passes them.
    void Text(QStringView text, const char*)
    {
        DezimalKommas();
        char* out = NeuesFeld();
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii) {
            m_out = WriteCsvText(out, text.utf16(), text.size());
            m_zahlen = m_out;
            return;
        }
        // Every character is one byte or a token: the room for the field
        // holds them.
        m_kodiert.resize(0);
        if (FremdesZeichen(text))
            AppendWindows1252(m_kodiert, MitZeichenTokens(text.toString()));
        else
            AppendWindows1252(m_kodiert, text);
        m_out = WriteCsvText(out, m_kodiert.constData(), m_kodiert.size());
        m_zahlen = m_out;
    }

    template <class Write> void Zahl(Write&& write) { m_out = write(NeuesFeld()); }

private:
    // The numbers written since the last text get decimal commas for the
    // spreadsheet, in one pass over them; a text stays as typed.
    void DezimalKommas()
    {
        // A transform, not std::replace: the compiler makes it one vector
        // pass without a branch per byte.
        std::transform(m_zahlen, m_out, m_zahlen, [](char c) { return c == '.' ? ',' : c; });
        m_zahlen = m_out;
    }

    // Writes the separator before every field but the first; where the
    // field starts.
    char* NeuesFeld()
    {
        if (!m_bErstes)
            *m_out++ = ';';
        m_bErstes = false;
        return m_out;
    }

    const CAuswertung& m_auswertung;
    StationFeld m_station;
    QByteArray m_kodiert; // a text field beyond ASCII, encoded
    char* m_out = nullptr;
    char* m_zahlen = nullptr; // where the numbers after the last text begin
    bool m_bErstes = true;
};

// Notes the texts of a row that the CSV file cannot hold.
struct FremdeZeichenSuche
{
    void Text(QStringView text, const char* name)
    {
        if (FremdesZeichen(text))
            felder.push_back({name, text.toString()});
    }
    template <class Write> void Zahl(Write&&) {}

    struct Feld
    {
        const char* name;
        QString text;
    };
    std::vector<Feld> felder;
};

// The row as a refusal names it: a measuring point by its number, an object
// row or an inserted point by the point it stands at.
QString ZeilenBeschreibung(const CAuswertungszeile& zeile)
{
    if (!zeile.m_bKommentar)
        return QStringLiteral("Messpunkt Nr. %1").arg(zeile.GetLfdNrText());
    const double nummer = zeile.m_fLfdNr;
    return QStringLiteral("Zeile zu Messpunkt Nr. %1").arg(QString::number(nummer, 'g', 6));
}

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
    for (const QStringList& kopf : GetTabellenKopf(auswertung))
        zeilen.append(KopfZeile(kopf, kSemikolon));
    const auto [erste, letzte] = Bereich(auswertung);
    ZeilenFelder zeilenFelder(auswertung);
    for (int i = erste; i <= letzte; ++i)
        zeilen.append(Verbinde([&](auto&& feld) { zeilenFelder.ForEach(i, feld); }, kSemikolon, AppendCsvFeld));
    return zeilen;
}

int GetTabellenZeilen(const CAuswertung& auswertung)
{
    const auto [erste, letzte] = Bereich(auswertung);
    return std::max(letzte - erste + 1, 0);
}

FremdeTexte SammleFremdeTexte(const CAuswertung& auswertung)
{
    FremdeTexte texte;
    const auto [erste, letzte] = Bereich(auswertung);
    StationFeld station(auswertung);
    for (int i = erste; i <= letzte; ++i) {
        FremdeZeichenSuche suche;
        ForEachFeld(auswertung, station, i, suche);
        for (const FremdeZeichenSuche::Feld& feld : suche.felder)
            texte.Add(feld.text, ZeilenBeschreibung(auswertung.m_Zeilen.at(static_cast<size_t>(i))),
                      QString::fromUtf8(feld.name));
    }
    return texte;
}

bool WriteCsvFile(const CAuswertung& auswertung, const QString& path)
{
    // Each line goes to the file as it is made: no list of every line.
    TextDateiSchreiber datei(path);
    if (!datei.Open())
        return false;
    for (const QStringList& kopf : GetTabellenKopf(auswertung))
        datei.AddLine(KopfZeile(kopf, kSemikolon));
    const auto [erste, letzte] = Bereich(auswertung);
    CsvBytesZeile zeile(auswertung);
    for (int i = erste; i <= letzte; ++i) {
        char* out = datei.BeginEncodedLine(zeile.HoechstLaenge(i));
        datei.EndEncodedLine(zeile.Write(i, out));
    }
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
