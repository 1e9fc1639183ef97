/*
 * Turns an evaluation into a table of text: three header rows, then one row for each evaluated
 * line. The rows are written as a semicolon-separated CSV file or as tab-separated clipboard text.
 * GetTabellenKopf builds the headers from the work item's base courses and the variant.
 * GetTabellenZeile builds the data fields and turns decimal points into commas. Bereich clamps the
 * evaluated range to rows that exist before either output walks it.
 */
#include "evaluation/AuswertungTabelle.h"

#include "evaluation/CAuswertung.h"
#include "model/CDatei.h"
#include "model/NumberText.h"
#include "model/mixes/CTable_Tragschicht.h"

#include <algorithm>

namespace {

const QChar kSemikolon = QLatin1Char(';');

// The part of a base course's head above its name ending.
QString TragschichtKopf(int kind)
{
    return kind == CTable_Tragschicht::kKindTDS ? QStringLiteral("Tragdeck-")
                                                : QStringLiteral("Asphalttrag-");
}

QString CsvFeld(const QString& feld)
{
    // Fields holding a separator, a quote or a line break are quoted, with inner quotes doubled:
    // a"b;c becomes "a""b;c".
    const bool quoten = feld.contains(kSemikolon) || feld.contains(QLatin1Char('"'))
                        || feld.contains(QLatin1Char('\r')) || feld.contains(QLatin1Char('\n'));
    if (!quoten)
        return feld;
    QString text = feld;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString CsvZeile(const QStringList& felder)
{
    QString zeile;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            zeile += kSemikolon;
        zeile += CsvFeld(felder[i]);
    }
    return zeile;
}

QString ClipboardZeile(const QStringList& felder)
{
    QString zeile;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            zeile += QLatin1Char('\t');
        QString feld = felder[i];
        // Clipboard fields are not quoted, so tabs and line breaks become spaces; each field stays
        // in one cell and each row on one line.
        for (QChar& c : feld) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        }
        zeile += feld;
    }
    return zeile;
}

// The rows of the evaluated range that exist.
std::pair<int, int> Bereich(const CAuswertung& auswertung)
{
    // Example: first row 2 and last row 50 with 40 rows give 2..39; a negative first row becomes
    // 0. If last ends below first, the callers' loops run zero times.
    return {std::max(auswertung.m_nErsteZeile, 0),
            std::min(auswertung.m_nLetzteZeile, auswertung.GetRowCount() - 1)};
}

} // namespace

int GetColumnValueIndex(int c)
{
    // Maps the value columns from kErsteWertSpalte on to value indexes; any column outside the
    // range falls back to index 4. Example: the first value column reads index 4, the second reads
    // index 0.
    constexpr int codes[] = {4, 0, 1, 2, 3, 5, 6};
    if (c < kErsteWertSpalte || c > kLetzteWertSpalte)
        return 4;
    return codes[c - kErsteWertSpalte];
}

QString GetColumnValueText(const CAuswertungszeile& zeile, int c)
{
    return zeile.GetValueText(GetColumnValueIndex(c));
}

std::array<QStringList, 3> GetTabellenKopf(const CAuswertung& auswertung)
{
    const CBauleistung& b = auswertung.m_Bauleistung;
    const bool ts1 = b.HasTragschicht1();
    // In variants 4 and 11 the Decke column is subtitled "6 + 7 [cm]", and the next column is
    // headed "Decke +" instead of "Deckschicht +".
    const bool deckePlus = auswertung.m_nVariante == 4 || auswertung.m_nVariante == 11;
    std::array<QStringList, 3> kopf;
    // Without a first base course its header cells stay empty but keep their place, so the columns
    // still line up.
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
    // The third header row numbers the columns 1 to 17.
    for (int n = 1; n <= 17; ++n)
        kopf[2].append(QString::number(n));
    return kopf;
}

QStringList GetTabellenZeile(const CAuswertung& auswertung, int i)
{
    const CAuswertungszeile& zeile = auswertung.m_Zeilen.at(static_cast<size_t>(i));
    QStringList felder;
    // A comment row carries only its object text, in the second column.
    if (zeile.m_bKommentar) {
        felder = QStringList{QString(), zeile.m_strObjekt};
    } else {
        // The printed station is taken from the row FindLastMeasuredRow returns for i, which may
        // be a row other than i.
        const CAuswertungszeile& mitStation =
            auswertung.m_Zeilen.at(static_cast<size_t>(auswertung.FindLastMeasuredRow(i)));
        felder.reserve(17);
        // Three decimals: a station of 1.25 gives "1.250", which the replacement below turns into
        // "1,250".
        felder.append(FormatFixed(mitStation.m_dStation, 3));
        felder.append(zeile.m_strLfdNr);
        felder.append(zeile.m_strLZA);
        for (int c = kErsteWertSpalte; c <= kLetzteWertSpalte; ++c)
            felder.append(GetColumnValueText(zeile, c));
        felder.append(zeile.m_strBemerkung);
        for (const QString& hoehe : zeile.m_strHoehe)
            felder.append(hoehe);
        felder.append(zeile.m_strLage);
    }
    // Every dot in every field becomes a comma, dots in remarks and other texts included.
    for (QString& feld : felder)
        feld.replace(QLatin1Char('.'), QLatin1Char(','));
    return felder;
}

QStringList BuildCsvLines(const CAuswertung& auswertung)
{
    QStringList zeilen;
    for (const QStringList& kopf : GetTabellenKopf(auswertung))
        zeilen.append(CsvZeile(kopf));
    const auto [erste, letzte] = Bereich(auswertung);
    // The max keeps the reserve count from going negative when the range is empty.
    zeilen.reserve(zeilen.size() + std::max(letzte - erste + 1, 0));
    for (int i = erste; i <= letzte; ++i)
        zeilen.append(CsvZeile(GetTabellenZeile(auswertung, i)));
    return zeilen;
}

bool WriteCsvFile(const CAuswertung& auswertung, const QString& path)
{
    CDatei datei;
    datei.SetFileName(path);
    for (const QString& zeile : BuildCsvLines(auswertung))
        datei.AddLine(zeile);
    // Header lines come first, then the data lines; the result is whatever Save reports.
    return datei.Save();
}

QString BuildClipboardText(const CAuswertung& auswertung)
{
    QStringList kopf;
    for (const QStringList& felder : GetTabellenKopf(auswertung))
        kopf.append(ClipboardZeile(felder));
    // Header rows are joined with "\n", and the block ends with "\r\n", as each data row does.
    QString text = kopf.join(QLatin1Char('\n')) + QStringLiteral("\r\n");
    const auto [erste, letzte] = Bereich(auswertung);
    for (int i = erste; i <= letzte; ++i)
        text += ClipboardZeile(GetTabellenZeile(auswertung, i)) + QStringLiteral("\r\n");
    return text;
}
