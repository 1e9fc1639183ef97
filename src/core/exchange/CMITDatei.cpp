#include "core/exchange/CMITDatei.h"

#include "core/evaluation/Messwert.h"
#include "core/model/CDatei.h"
#include "core/model/CKonvert.h"
#include "core/model/CStringEx.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/model/Windows1252.h"
#include "core/model/Eingabezahl.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

enum Field { kStation = 3, kTiefe = 4, kText = 5, kSchicht = 6, kLZA = 7, kUsedFields = 8 };

const QString kNichtImportierbar = QStringLiteral("\nDie Messwerte können nicht importiert werden!");

// An empty line holds no reading: it would add an empty place and pull the
// work item's start to km 0.
bool IsEmptyLine(QStringView line)
{
    return line.trimmed().isEmpty();
}

bool HasEscapes(QStringView text)
{
    return text.contains(QLatin1String("{#"));
}

QString Unescaped(QStringView text)
{
    QString result = text.toString();
    if (HasEscapes(text))
        CKonvert::Unescape(result);
    return result;
}

// The fields the import uses, as views into the line; missing ones empty.
std::array<QStringView, kUsedFields> SplitFields(const QString& line)
{
    std::array<QStringView, kUsedFields> fields;
    size_t count = 0;
    for (QStringView part : QStringView(line).tokenize(u';')) {
        if (count == fields.size())
            break;
        fields[count++] = part;
    }
    return fields;
}

// The depth field as the check and the reader both read it: unescaped
// (into `storage` when it holds tokens) and trimmed of every white space,
// the no-break space of some devices included.
QStringView TiefeText(QStringView field, QString& storage)
{
    if (HasEscapes(field)) {
        storage = Unescaped(field);
        field = storage;
    }
    return field.trimmed();
}

// The depth (the depth text, mm) in cm; nothing when it holds no number.
std::optional<double> TiefeCm(QStringView tiefe)
{
    const std::optional<double> mm = ParseLeadingFiniteDouble(tiefe);
    if (!mm)
        return std::nullopt;
    return *mm / 10.0;
}

// Why the depth text (TiefeText, mm) is no depth, after the line and the
// quoted text; empty for a depth the sheet can hold and show. Stored in
// single precision and shown with one decimal, a depth stays below 1,000 cm
// as every typed value does: 9,999.5 mm is stored as 999.95 cm and would
// show "1000.0", which the refusal then says rather than a range it lies in.
QString TiefeFehler(QStringView tiefe)
{
    const std::optional<double> cm = TiefeCm(tiefe);
    if (!cm || !(*cm >= 0.0 && *cm < kDickeGrenze))
        return QStringLiteral("\nist keine Zahl von 0 bis unter 10.000 mm.");
    static const Dezimal grenze(static_cast<long long>(kDickeGrenze), 0);
    const Dezimal gezeigt = ShownThickness(static_cast<float>(*cm));
    if (gezeigt < grenze)
        return QString();
    return QString::fromUtf8(" mm\nwürde im Aufmaßblatt als %1 cm angezeigt.\n"
                             "Messwerte müssen kleiner als 1.000 cm sein.")
        .arg(gezeigt.Text().replace(u'.', u','));
}

// The DOS end-of-file mark: nothing after it belongs to the file.
constexpr char16_t kDateiende = 0x1A;

// The lines up to the end-of-file mark, the line that holds it cut there.
QStringList BisDateiende(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype at = lines.at(i).indexOf(QChar(kDateiende));
        if (at < 0)
            continue;
        QStringList bis = lines.mid(0, i);
        if (at > 0)
            bis.append(lines.at(i).left(at));
        return bis;
    }
    return lines;
}

// No text file of the device holds a NUL character; a UTF-16 copy of one
// holds one in every character it shares with ASCII.
bool IsText(const QStringList& lines)
{
    if (!lines.isEmpty()
        && (lines.front().startsWith(u"\u00FF\u00FE") || lines.front().startsWith(u"\u00FE\u00FF")))
        return false;
    return std::none_of(lines.begin(), lines.end(), [](const QString& line) { return line.contains(QChar(0)); });
}

// The field unescaped, or the same text of the previous reading shared
// rather than made anew: places, codes and positions repeat from line to
// line. `trim` drops the blanks around it.
QString FieldText(QStringView field, const QString* vorher, bool trim = false)
{
    if (HasEscapes(field)) {
        const QString text = Unescaped(field);
        return trim ? text.trimmed() : text;
    }
    const QStringView text = trim ? field.trimmed() : field;
    if (vorher && text == *vorher)
        return *vorher;
    return text.toString();
}

// The reading of a record line's fields; `tiefe` is the depth text
// (TiefeText), `vorher` the reading of the line before (none for the first).
CMITPunkt ParseFields(const std::array<QStringView, kUsedFields>& fields, QStringView tiefe,
                      const CMITPunkt* vorher)
{
    CMITPunkt punkt;
    // Place and station are separated by ":"; an escaped ";" inside the
    // field separates them as well, and each part is unescaped once more.
    const QStringView ortStation = fields[kStation];
    if (HasEscapes(ortStation)) {
        CStringEx text(Unescaped(ortStation));
        text.replace(u':', u';');
        punkt.m_strOrt = Unescaped(text.GetFieldByChar(u';', 0));
        punkt.m_strStation = Unescaped(text.GetFieldByChar(u';', 1));
    } else {
        const qsizetype colon = ortStation.indexOf(u':');
        punkt.m_strOrt = FieldText(ortStation.left(colon < 0 ? ortStation.size() : colon),
                                   vorher ? &vorher->m_strOrt : nullptr);
        if (colon >= 0) {
            const QStringView rest = ortStation.mid(colon + 1);
            const qsizetype next = rest.indexOf(u':');
            punkt.m_strStation = (next < 0 ? rest : rest.left(next)).toString();
        }
    }
    // Kept within single precision; ReadLine refuses what lies beyond the
    // range of a depth.
    punkt.m_fTiefe =
        static_cast<float>(std::clamp(TiefeCm(tiefe).value_or(0.0), -double(FLT_MAX), double(FLT_MAX)));
    punkt.m_strText = FieldText(fields[kText], vorher ? &vorher->m_strText : nullptr);
    punkt.m_strSchicht = FieldText(fields[kSchicht], vorher ? &vorher->m_strSchicht : nullptr);
    punkt.m_strLZA = FieldText(fields[kLZA], vorher ? &vorher->m_strLZA : nullptr, true);
    return punkt;
}

// The refusal of a reading's text that becomes a stored one (the sheet's
// place and remark, the measurement's position) with characters the
// program's files cannot hold, after the line; empty when they hold them.
// Only a file saved as UTF-8 can bring such a text.
QString TextFehler(const QString& line, const CMITPunkt& punkt)
{
    // Most lines hold none: one scan of the line decides.
    if (!FremdesZeichen(line))
        return QString();
    const std::pair<const char*, const QString*> texte[] = {
        {"Der Ort", &punkt.m_strOrt},
        {"Der Text", &punkt.m_strText},
        {"Die Lage zur Achse", &punkt.m_strLZA},
    };
    for (const auto& [name, text] : texte) {
        const std::vector<char32_t> zeichen = FremdeZeichen(*text);
        if (!zeichen.empty())
            return QStringLiteral("%1 \"%2\"\n%3").arg(QString::fromUtf8(name), QuoteShort(*text),
                                                      FremdeZeichenSatz(zeichen));
    }
    return QString();
}

// Parses record line `zeile` (counted from 1, tabs removed) into `punkt`;
// `vorher` is the reading of the line before (none for the first). The
// refusal naming the line: a depth that is no number, below 0 or one the
// sheet would show as 1,000 cm or more, a station 10,000 km or more before
// or after km 0, or a text the program's files cannot hold (TextFehler).
// Empty for a sound line.
QString ReadLine(const QString& line, int zeile, const CMITPunkt* vorher, CMITPunkt& punkt)
{
    const std::array<QStringView, kUsedFields> fields = SplitFields(line);
    QString unescaped;
    const QStringView tiefeText = TiefeText(fields[kTiefe], unescaped);
    if (!tiefeText.isEmpty()) {
        const QString fehler = TiefeFehler(tiefeText);
        if (!fehler.isEmpty())
            return QStringLiteral("Zeile %1: Die Tiefe \"%2\"")
                       .arg(zeile)
                       .arg(QuoteShort(tiefeText.toString()))
                   + fehler + kNichtImportierbar;
    }
    // "%d km%d m" may read a station before km 0, which the work item
    // takes as its dialog does; beyond 10,000 km either way it takes none.
    punkt = ParseFields(fields, tiefeText, vorher);
    if (!(std::fabs(punkt.GetStationKm()) < kStationGrenze))
        return QStringLiteral("Zeile %1: Die Station \"%2\"\nliegt nicht zwischen -10.000 und 10.000 km.")
                   .arg(zeile)
                   .arg(QuoteShort(punkt.m_strStation))
               + kNichtImportierbar;
    if (const QString fehler = TextFehler(line, punkt); !fehler.isEmpty())
        return QStringLiteral("Zeile %1: ").arg(zeile) + fehler + kNichtImportierbar;
    return QString();
}

} // namespace

QString CMITDatei::FalschesFormatText()
{
    return QStringLiteral("F A L S C H E S   F O R M A T ! ! !\r\n\r\n"
                          "Der ausgewählte Dateiname gehört zu\r\n"
                          "keiner MIT-Datendatei!");
}

int CMITDatei::FindFirstRecordLine(const QStringList& lines)
{
    for (int i = 0; i < 2 && i < lines.size(); ++i) {
        if (CStringEx(lines.at(i)).CountChar(u';') >= kMinFields)
            return i;
    }
    return -1;
}

CMITPunkt CMITDatei::ParseLine(const QString& line)
{
    const std::array<QStringView, kUsedFields> fields = SplitFields(line);
    QString unescaped;
    return ParseFields(fields, TiefeText(fields[kTiefe], unescaped), nullptr);
}

bool CMITDatei::Read(const QString& path)
{
    m_strFehler.clear();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxBytes)
        return false;
    CDatei datei;
    if (!datei.LoadFile(path))
        return false;
    const QStringList lines = BisDateiende(datei.Lines());
    if (!IsText(lines))
        return false;
    const int first = FindFirstRecordLine(lines);
    if (first < 0)
        return false;

    // Read into new lists, each sized once; a refused file keeps the ones
    // held.
    CArrayMITPkt punkte;
    punkte.Reserve(static_cast<int>(lines.size() - first));
    // The lines are kept as read, shared with the file's text.
    QStringList zeilen;
    zeilen.reserve(lines.size() - first);
    QStringList orte;
    QSet<QString> bekannteOrte;
    QString ohneTabs;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QString* line = &lines.at(i);
        if (line->contains(u'\t')) {
            ohneTabs = *line;
            ohneTabs.remove(u'\t');
            line = &ohneTabs;
        }
        if (IsEmptyLine(*line))
            continue;
        const CMITPunkt* vorher = punkte.GetSize() > 0 ? punkte.GetAt(punkte.GetSize() - 1) : nullptr;
        CMITPunkt punkt;
        m_strFehler = ReadLine(*line, static_cast<int>(i) + 1, vorher, punkt);
        if (!m_strFehler.isEmpty())
            return false;
        zeilen.append(*line);
        // Readings come in runs of one place; only a change needs the set.
        const bool gleicherOrt = vorher && vorher->m_strOrt == punkt.m_strOrt;
        if (!gleicherOrt && !bekannteOrte.contains(punkt.m_strOrt)) {
            bekannteOrte.insert(punkt.m_strOrt);
            orte.append(punkt.m_strOrt);
        }
        punkte.Add(std::move(punkt));
    }

    m_strPath = path;
    m_arrPunkte = std::move(punkte);
    m_listOrte = std::move(orte);
    m_Zeilen = std::move(zeilen);
    return true;
}

QString CMITDatei::Zeilen() const
{
    QString text;
    qsizetype laenge = 0;
    for (const QString& zeile : m_Zeilen)
        laenge += zeile.size() + 2;
    text.reserve(laenge);
    for (const QString& zeile : m_Zeilen) {
        text += zeile;
        text += QLatin1String("\r\n");
    }
    return text;
}

QString CMITDatei::SelectOrt(const QString& filter)
{
    QString preview;
    for (int i = 0; i < m_arrPunkte.GetSize(); ++i) {
        CMITPunkt& punkt = *m_arrPunkte.GetAt(i);
        punkt.m_bSelected = filter.isEmpty() || punkt.m_strOrt == filter;
        if (punkt.m_bSelected)
            preview += punkt.GetPreviewLine() + QStringLiteral("\r\n");
    }
    return preview;
}
