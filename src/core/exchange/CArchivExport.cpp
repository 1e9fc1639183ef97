// The export's flow and its section writers: which rows are written, in
// which order, read with one prepared statement per section (run once per
// work item or sheet) rather than one seek per row.

#include "core/exchange/CArchivExport.h"

#include "core/db/CDb.h"
#include "core/db/TableRows.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessung.h"
#include "core/exchange/ArchivFormat.h"
#include "core/exchange/ArchivZeile.h"
#include "core/exchange/AustauschMeldung.h"
#include "core/exchange/BusyIndicator.h"
#include "core/exchange/CFileDialogExport.h"
#include "core/exchange/Ueberschreiben.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CDatei.h"
#include "core/model/TextDateiSchreiber.h"
#include "core/model/Windows1252.h"
#include "core/model/ZeilenZiel.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"
#include "core/platform/StatusText.h"

#include <cmath>

using ArchivFormat::Abschnitt;

namespace {

// Model records keep running numbers, ids and counter-poles as 16-bit fields, so the column's
// 64-bit value is narrowed to int16_t for them.
int16_t ColumnShort(const DaoStatement& q, int column)
{
    return static_cast<int16_t>(q.ColumnInt64(column));
}

// Writes the section's BEGIN line now and its END line when it goes.
class SectionFrame
{
public:
    // The BEGIN line is written in the constructor, so each section writer makes its frame before
    // anything else and the BEGIN line comes before every row line of the section.
    SectionFrame(ZeilenZiel& ziel, Abschnitt abschnitt) : m_ziel(ziel), m_abschnitt(abschnitt)
    {
        m_ziel.AddLine(ArchivFormat::BeginLine(m_abschnitt));
    }
    // The END line is also written during unwinding when a DaoException leaves a section writer,
    // so the lines hold a closed section even though Build then reports failure.
    ~SectionFrame() { m_ziel.AddLine(ArchivFormat::EndLine(m_abschnitt)); }
    // Copying is deleted because a copy's destructor would write a second END line for the same
    // section.
    SectionFrame(const SectionFrame&) = delete;
    SectionFrame& operator=(const SectionFrame&) = delete;

private:
    ZeilenZiel& m_ziel;
    Abschnitt m_abschnitt;
};

// The lines into the line list of a CDatei.
class DateiZeilen : public ZeilenZiel
{
public:
    explicit DateiZeilen(CDatei& datei) : m_datei(datei) {}
    // QStringView does not own its characters, so the line is turned into a QString before CDatei
    // keeps it.
    void AddLine(QStringView line) override { m_datei.AddLine(line.toString()); }

private:
    CDatei& m_datei;
};

// The sort orders are those of the tables' keys, so no rows are sorted
// apart from reading them; billing areas, whose start numbers may repeat,
// keep the order they were stored in.

// A running number as the lists show it, whole numbers without decimals;
// an inserted point's as the file holds it, every digit (1234.5625).
QString LaufendeNummer(double nummer)
{
    // Whole numbers under 1e9 fit a qint64 exactly, so 12.0 becomes "12". A fraction such as
    // 1234.5625 goes to LaufendeNrText. Infinity also fails the bound and goes there, and NaN
    // fails the equality and goes there too.
    return nummer == std::trunc(nummer) && std::abs(nummer) < 1e9
               ? QString::number(static_cast<qint64>(nummer))
               : ArchivFormat::LaufendeNrText(static_cast<float>(nummer));
}

// Runs the statement with one id bound and calls row() for every result row.
template <class Row>
void ForEachRow(DaoStatement& query, int32_t id, Row row)
{
    // The run object spans the binding and the whole step loop. The section writers call this once
    // per work item or sheet on one prepared statement.
    DaoStatementRun run(query);
    query.Bind(1, id);
    while (query.Step())
        row(query);
}

} // namespace

// Nothing is read here. Reading starts with Export, WriteFile or Build.
CArchivExport::CArchivExport(CDb& db, BusyIndicator* busy) : m_pDb(&db), m_pBusy(busy) {}

bool CArchivExport::Export(int32_t baumassnahmeId)
{
    // AskFileName reads the project's name through this id, so it must be set before the dialog.
    m_nBaumassnahmeID = baumassnahmeId;
    const QString path = AskFileName();
    // An empty path means the dialog was cancelled, the user refused to overwrite, or a folder was
    // chosen. Only this case returns false.
    if (path.isEmpty())
        return false;
    if (!WriteFile(baumassnahmeId, path)) {
        // A No to the token question was the user's own choice, so no error is shown. Export still
        // returns true, because a name was chosen.
        if (!m_bAbgelehnt)
            ShowMessage(QStringLiteral("Fehler beim Speichern der DB"), MsgIcon::Exclamation);
        return true;
    }
    // The counts are those of the Build that WriteFile just ran: work items and sheets written,
    // and the measurement lines counted.
    ShowStatusText(AustauschMeldung({path},
                                    ArchivMengen(static_cast<int>(m_arrBauleistungIDs.size()),
                                                 static_cast<int>(m_arrAufmassblattIDs.size()), m_nMessungen),
                                    "exportiert"));
    return true;
}

QString CArchivExport::AskFileName()
{
    CBaumassnahme baumassnahme;
    baumassnahme.Baumassnahme_ID = m_nBaumassnahmeID;
    QString name;
    // When the project cannot be read, the name stays empty and ProposedFileName falls back to
    // "Baumassnahme.edx".
    if (m_pDb->GetBaumassnahme(baumassnahme))
        name = baumassnahme.Name;
    const QString path = CFileDialogExport(ProposedFileName(name)).DoModal();
    if (path.isEmpty())
        return {};
    // A No to replacing an existing file is treated like a cancelled dialog.
    return UeberschreibenErlaubt(path) ? path : QString();
}

void CArchivExport::MakeFileName(QString& name)
{
    // Transliteration runs before the filter, so umlauts survive as ASCII letters and blanks
    // become underscores, which the loop below thins out.
    static const std::pair<const char16_t*, const char16_t*> kTransliterations[] = {
        {u"ä", u"ae"}, {u"ö", u"oe"}, {u"ü", u"ue"}, {u"Ä", u"AE"}, {u"Ö", u"OE"},
        {u"Ü", u"UE"}, {u"ß", u"ss"}, {u" ", u"_"},
    };
    QString text = name;
    for (const auto& [from, to] : kTransliterations)
        text.replace(QString::fromUtf16(from), QString::fromUtf16(to));

    // A character that is neither in this list nor an underscore is dropped. For example, "/" or
    // ":" in a project name leaves no trace in the stem.
    static const QString kKept = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789§$%&(){}[].,;-");
    QString stem;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An underscore is kept unless it starts the name or follows one
        // in the transliterated text (a dropped character between two
        // underscores keeps both).
        if (c == u'_') {
            // Traces: "A  B" becomes "A__B", and the second underscore follows one, giving "A_B".
            // " Bau" becomes "_Bau", and the leading underscore goes, giving "Bau". "Bau " keeps
            // its trailing "_".
            if (i > 0 && text.at(i - 1) != u'_')
                stem += c;
        } else if (kKept.contains(c)) {
            stem += c;
        }
    }
    name = stem;
}

QString CArchivExport::ProposedFileName(const QString& projectName)
{
    // Every character of a stem is ASCII but "§", two bytes in UTF-8: 120
    // of them and ".edx" stay within the 255 bytes every file system
    // allows a name.
    constexpr qsizetype kMaxStem = 120;
    QString stem = projectName;
    MakeFileName(stem);
    // "..Projekt" becomes "Projekt". A name of dots only leaves an empty stem, which gets the
    // fallback below.
    while (stem.startsWith(u'.'))
        stem.remove(0, 1);
    // The cut happens only for stems over 120 characters. Shorter stems keep a trailing "_" from a
    // trailing blank.
    if (stem.size() > kMaxStem) {
        stem.truncate(kMaxStem);
        // A cut between two words leaves no "_" or "." before ".edx".
        while (stem.endsWith(u'_') || stem.endsWith(u'.'))
            stem.chop(1);
    }
    if (stem.isEmpty())
        stem = QStringLiteral("Baumassnahme");
    return stem + QStringLiteral(".edx");
}

bool CArchivExport::WriteFile(int32_t baumassnahmeId, const QString& path)
{
    // Reset first, so that an earlier No does not make a later engine failure look like a refusal
    // in Export.
    m_bAbgelehnt = false;
    BusyScope busy(m_pBusy);
    // The lines go into the file as they are made, so the project is read
    // once; the file takes the old one's place only on Commit, after the
    // question, and a No leaves the old one as it was.
    TextDateiSchreiber file(path);
    // An Open or Build failure returns with m_bAbgelehnt still false, so Export reports it as a
    // write error.
    if (!file.Open() || !Build(baumassnahmeId, file))
        return false;
    // The question is asked only when Build noted at least one text written with tokens. Otherwise
    // the file is committed without asking.
    if (!m_fremde.IsEmpty() && !FremdeTexteZulassen(busy)) {
        m_bAbgelehnt = true;
        return false;
    }
    // The result of Commit is returned as it stands, so a failing replacement also reads as a
    // write failure in Export.
    return file.Commit();
}

bool CArchivExport::FremdeTexteZulassen(BusyScope& busy)
{
    // The question lists every noted text together with the record described for it after Build.
    const QString frage = FremdeTexteFrage(
        m_fremde, QString::fromUtf8("Der Import des Programms macht daraus wieder das Zeichen."));
    // The busy indicator is paused while the modal question waits for the user.
    const BusyScope::Pause pause(busy);
    return ShowMessage(frage, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

void CArchivExport::Schreibe(ZeilenZiel& ziel, ArchivZeile& zeile)
{
    // The line is finished before its foreign fields are read. Each field is noted with a copy of
    // m_satz, so the line writers set m_satz before they call Schreibe.
    ziel.AddLine(zeile.Finish());
    for (const ArchivZeile::FremdesFeld& fremd : zeile.FremdeFelder())
        m_fremdeSaetze.emplace_back(m_fremde.Add(fremd.text, QString(), QString::fromUtf8(fremd.feld)), m_satz);
}

bool CArchivExport::Build(int32_t baumassnahmeId, CDatei& datei)
{
    DateiZeilen zeilen(datei);
    return Build(baumassnahmeId, zeilen);
}

bool CArchivExport::Build(int32_t baumassnahmeId, ZeilenZiel& ziel)
{
    // All per-build state is reset, so a second Build on the same object repeats no caches, tokens
    // or records of the first.
    m_nBaumassnahmeID = baumassnahmeId;
    m_gegenpolNamen.clear();
    m_fremde = FremdeTexte();
    m_fremdeSaetze.clear();
    m_bauleistungBeschreibungen.clear();
    m_blaetter.clear();
    // The watch records failures that CDb reads show and then pass over; it is checked at the end.
    const DaoErrorWatch watch;
    try {
        // The version line comes before any section.
        ziel.AddLine(QString::fromLatin1(ArchivFormat::kVersionLine));
        WriteBaumassnahmeSection(ziel);
        // Order matters: BAULEISTUNGEN fills m_arrBauleistungIDs, which the next four sections
        // walk, and AUFMASSBLAETTER fills m_arrAufmassblattIDs for MESSUNGEN.
        WriteBauleistungenSection(ziel);
        WriteObjekteSection(ziel);
        WriteAbrBereicheSection(ziel);
        WriteMesspunkteSection(ziel);
        WriteAufmassblaetterSection(ziel);
        WriteMessungenSection(ziel);
    } catch (const DaoException& error) {
        // Only failures thrown by the section queries land here. The lines written so far stay in
        // the target, incomplete.
        ShowDaoError(error);
        return false;
    }
    // The statements have ended: the records' names can be read.
    for (const auto& [stelle, satz] : m_fremdeSaetze)
        m_fremde.Ort(stelle).satz = SatzBeschreibung(satz);
    // The reads through CDb show a failure and go on; such a file would
    // lack rows without telling.
    return !watch.SawError();
}

DaoStatement CArchivExport::Prepare(const char* sql) const
{
    // The statement runs on the same connection handle that CDb uses.
    return DaoStatement(m_pDb->m_db.Handle(), QString::fromLatin1(sql), "CArchivExport");
}

QString CArchivExport::GegenpolName(int16_t id)
{
    // The cache also holds empty results, so an unknown id is queried only once per Build.
    const auto known = m_gegenpolNamen.constFind(id);
    if (known != m_gegenpolNamen.constEnd())
        return *known;
    DaoStatement query = Prepare("SELECT Gegenpol FROM Gegenpol WHERE Gegenpol_ID = ?");
    query.Bind(1, id);
    // When no row matches, the name is empty.
    const QString name = query.Step() ? query.ColumnText(0) : QString();
    m_gegenpolNamen.insert(id, name);
    return name;
}

QString CArchivExport::BauleistungBeschreibung(int32_t id)
{
    const auto bekannt = m_bauleistungBeschreibungen.constFind(id);
    if (bekannt != m_bauleistungBeschreibungen.constEnd())
        return *bekannt;
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = id;
    // A failed read and an empty name both give "Bauleistung (unbenannt)".
    const QString beschreibung = m_pDb->GetBauleistung(bauleistung) && !bauleistung.Name.isEmpty()
                                     ? QStringLiteral("Bauleistung \"%1\"").arg(SichtbarerText(bauleistung.Name))
                                     : QStringLiteral("Bauleistung (unbenannt)");
    m_bauleistungBeschreibungen.insert(id, beschreibung);
    return beschreibung;
}

QString CArchivExport::SatzBeschreibung(const Satz& s)
{
    // The number is formatted for every case, including the project and work item, where it stays
    // unused.
    const QString nummer = LaufendeNummer(s.nummer);
    switch (s.abschnitt) {
    case Abschnitt::Baumassnahme: {
        CBaumassnahme bm;
        bm.Baumassnahme_ID = m_nBaumassnahmeID;
        // The project is read again by the export's id; only its name is used.
        m_pDb->GetBaumassnahme(bm);
        return QString::fromUtf8("Baumaßnahme \"%1\"").arg(SichtbarerText(bm.Name));
    }
    case Abschnitt::Bauleistungen:
        return BauleistungBeschreibung(s.bauleistungId);
    case Abschnitt::Objekte:
        return QStringLiteral("Objekt Nr. %1 der %2").arg(nummer, BauleistungBeschreibung(s.bauleistungId));
    case Abschnitt::AbrBereiche:
        return QStringLiteral("Abrechnungsbereich Nr. %1 bis %2 der %3")
            .arg(nummer, LaufendeNummer(s.bis), BauleistungBeschreibung(s.bauleistungId));
    case Abschnitt::Messpunkte:
        return QStringLiteral("Messpunkt Nr. %1 der %2").arg(nummer, BauleistungBeschreibung(s.bauleistungId));
    case Abschnitt::Aufmassblaetter:
        return QString::fromUtf8("Aufmaßblatt Nr. %1 der %2").arg(nummer, BauleistungBeschreibung(s.bauleistungId));
    case Abschnitt::Messungen: {
        // A measurement's record carries only its sheet id, so the sheet's running number and work
        // item are read here once per sheet and cached.
        auto blatt = m_blaetter.find(s.aufmassblattId);
        if (blatt == m_blaetter.end()) {
            CAufmassblatt gelesen;
            gelesen.Aufmassblatt_ID = s.aufmassblattId;
            m_pDb->GetAufmassblatt(gelesen);
            blatt = m_blaetter.insert(s.aufmassblattId, {gelesen.LfdNr, gelesen.Bauleistung_ID});
        }
        return QString::fromUtf8("Messung Nr. %1 im Aufmaßblatt Nr. %2 der %3")
            .arg(nummer, QString::number(blatt->first), BauleistungBeschreibung(blatt->second));
    }
    }
    // This is reached only for an Abschnitt value outside the cases above.
    return QString();
}

void CArchivExport::WriteBaumassnahmeSection(ZeilenZiel& ziel)
{
    // The frame is made before the read, so a project that cannot be read still gives an empty
    // BAUMASSNAHME section.
    SectionFrame frame(ziel, Abschnitt::Baumassnahme);
    CBaumassnahme bm;
    bm.Baumassnahme_ID = m_nBaumassnahmeID;
    if (!m_pDb->GetBaumassnahme(bm))
        return;
    // The record is set before Schreibe, which notes it for any tokenised field.
    m_satz = {Abschnitt::Baumassnahme};
    ArchivZeile zeile(ArchivFormat::FieldCount(Abschnitt::Baumassnahme));
    // The calls follow the file's field order. Each label names its field in the token question.
    zeile.Text(bm.Name, "Name der Baumaßnahme")
        .Text(bm.m_strAG1, "Auftraggeber, Zeile 1")
        .Text(bm.m_strAG2, "Auftraggeber, Zeile 2")
        .Text(bm.m_strAN1, "Auftragnehmer, Zeile 1")
        .Text(bm.m_strAN2, "Auftragnehmer, Zeile 2")
        .Text(bm.Kostenstelle, "Kostenstelle")
        .Text(bm.OZ1, "Ordnungszahl 1")
        .Text(bm.OZ2, "Ordnungszahl 2")
        .Text(bm.OZ3, "Ordnungszahl 3")
        .Text(bm.Bemerkungen, "Bemerkungen (intern)")
        .Text(bm.OZ4, "Ordnungszahl 4")
        .Text(bm.OZ5, "Ordnungszahl 5")
        .Text(bm.m_strAG3, "Auftraggeber, Zeile 3")
        .Text(bm.m_strAN3, "Auftragnehmer, Zeile 3");
    Schreibe(ziel, zeile);
}

void CArchivExport::WriteBauleistungenSection(ZeilenZiel& ziel)
{
    SectionFrame frame(ziel, Abschnitt::Bauleistungen);
    // Cleared first, so a failed or repeated Build never walks work items of an earlier run.
    m_arrBauleistungIDs.clear();
    DaoStatement query = Prepare(
        "SELECT Bauleistung_ID FROM Bauleistung WHERE Baumassnahme_ID = ? ORDER BY Bauleistung_ID");
    std::vector<int32_t> ids;
    // Ids are collected first, and the records are read through CDb only after the query has
    // ended.
    ForEachRow(query, m_nBaumassnahmeID,
               [&](const DaoStatement& q) { ids.push_back(static_cast<int32_t>(q.ColumnInt64(0))); });
    for (const int32_t id : ids) {
        CBauleistung bauleistung;
        bauleistung.Bauleistung_ID = id;
        // A work item that CDb cannot read is skipped and stays out of m_arrBauleistungIDs, so its
        // objects, areas, points and sheets are not written either.
        if (!m_pDb->GetBauleistung(bauleistung))
            continue;
        WriteBauleistungLine(ziel, bauleistung);
        // The id is added only after its line, so the list holds exactly the written work items in
        // written order.
        m_arrBauleistungIDs.push_back(id);
    }
}

void CArchivExport::WriteObjekteSection(ZeilenZiel& ziel)
{
    SectionFrame frame(ziel, Abschnitt::Objekte);
    DaoStatement query = Prepare(
        "SELECT LfdNr, Name, Station_Anfang, Station_Ende, LZA, Messwerte_erfassen "
        "FROM Objekt WHERE Bauleistung_ID = ? ORDER BY LfdNr");
    // The one statement runs once per written work item, so objects come grouped by work item and
    // then by LfdNr.
    for (const int32_t id : m_arrBauleistungIDs) {
        ForEachRow(query, id, [&](const DaoStatement& q) {
            CBLObjekt objekt;
            objekt.Bauleistung_ID = id;
            objekt.LfdNr = ColumnShort(q, 0);
            objekt.Name = q.ColumnText(1);
            objekt.Station_Anfang = q.ColumnFloat(2);
            objekt.Station_Ende = q.ColumnFloat(3);
            objekt.LZA = q.ColumnText(4);
            // Any nonzero stored value counts as true.
            objekt.Messwerte_erfassen = q.ColumnInt64(5) != 0;
            WriteObjektLine(ziel, objekt);
        });
    }
}

void CArchivExport::WriteAbrBereicheSection(ZeilenZiel& ziel)
{
    SectionFrame frame(ziel, Abschnitt::AbrBereiche);
    DaoStatement query = Prepare(
        "SELECT AbrBer_ID, LfdNr_von, LfdNr_bis, Kostenstelle, OZ1, OZ2, OZ3, Auftraggeber_ID, "
        "Auftragnehmer_ID, Bemerkungen, Station_Anfang, Station_Ende "
        "FROM Abrechnungsbereich WHERE Bauleistung_ID = ? ORDER BY LfdNr_von, rowid");
    for (const int32_t id : m_arrBauleistungIDs) {
        ForEachRow(query, id, [&](const DaoStatement& q) {
            CAbrBereich bereich;
            bereich.Bauleistung_ID = id;
            // Area ids are narrowed like running numbers to the record's 16-bit field.
            bereich.AbrBer_ID = ColumnShort(q, 0);
            bereich.LfdNr_von = q.ColumnFloat(1);
            bereich.LfdNr_bis = q.ColumnFloat(2);
            bereich.Kostenstelle = q.ColumnText(3);
            bereich.OZ1 = q.ColumnText(4);
            bereich.OZ2 = q.ColumnText(5);
            bereich.OZ3 = q.ColumnText(6);
            bereich.Auftraggeber_ID = ColumnShort(q, 7);
            bereich.Auftragnehmer_ID = ColumnShort(q, 8);
            bereich.Bemerkungen = q.ColumnText(9);
            bereich.Station_Anfang = q.ColumnFloat(10);
            bereich.Station_Ende = q.ColumnFloat(11);
            WriteAbrBereichLine(ziel, bereich);
        });
    }
}

void CArchivExport::WriteMesspunkteSection(ZeilenZiel& ziel)
{
    SectionFrame frame(ziel, Abschnitt::Messpunkte);
    // Bauleistung_ID is selected too, because the whole row is handed to ReadMesspunktRow rather
    // than set from the loop's id.
    DaoStatement query = Prepare(
        "SELECT Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, Flaeche_Decke, Flaeche_DS, "
        "Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2, Bemerkungen "
        "FROM Messpunkt WHERE Bauleistung_ID = ? ORDER BY LfdNr");
    for (const int32_t id : m_arrBauleistungIDs) {
        ForEachRow(query, id, [&](const DaoStatement& q) {
            CMesspunkt punkt;
            // Only the data part of the point is assigned from the row.
            static_cast<Messpunkt_Data&>(punkt) = ReadMesspunktRow(q);
            WriteMesspunktLine(ziel, punkt);
        });
    }
}

void CArchivExport::WriteAufmassblaetterSection(ZeilenZiel& ziel)
{
    SectionFrame frame(ziel, Abschnitt::Aufmassblaetter);
    // Cleared here because MESSUNGEN walks only the sheets of this Build.
    m_arrAufmassblattIDs.clear();
    DaoStatement query = Prepare(
        "SELECT Aufmassblatt_ID, GeraeteTyp_ID, Gegenpol1, Gegenpol2, Gegenpol3, Gegenpol4, "
        "Gegenpol5, LfdNr, Station_Anfang, Station_Ende, Ort, PruefOK, aufgestellt_am, "
        "LastKalDate, Bemerkungen, Teilleistung1, Teilleistung2, Teilleistung3, MessType1, "
        "MessType2, MessType3, MessType4, MessType5 "
        "FROM Aufmassblatt WHERE Bauleistung_ID = ? ORDER BY Aufmassblatt_ID");
    for (const int32_t id : m_arrBauleistungIDs) {
        // Each work item's sheets are buffered and written only after its query has ended.
        std::vector<CAufmassblatt> blaetter;
        ForEachRow(query, id, [&](const DaoStatement& q) {
            CAufmassblatt blatt;
            blatt.Bauleistung_ID = id;
            blatt.Aufmassblatt_ID = static_cast<int32_t>(q.ColumnInt64(0));
            blatt.GeraeteTyp_ID = ColumnShort(q, 1);
            blatt.Gegenpol1 = ColumnShort(q, 2);
            blatt.Gegenpol2 = ColumnShort(q, 3);
            blatt.Gegenpol3 = ColumnShort(q, 4);
            blatt.Gegenpol4 = ColumnShort(q, 5);
            blatt.Gegenpol5 = ColumnShort(q, 6);
            blatt.LfdNr = ColumnShort(q, 7);
            blatt.Station_Anfang = q.ColumnFloat(8);
            blatt.Station_Ende = q.ColumnFloat(9);
            blatt.Ort = q.ColumnText(10);
            blatt.PruefOK = q.ColumnInt64(11) != 0;
            blatt.aufgestellt_am = q.ColumnInt64(12);
            blatt.LastKalDate = q.ColumnInt64(13);
            blatt.Bemerkungen = q.ColumnText(14);
            blatt.Teilleistung1 = q.ColumnText(15);
            blatt.Teilleistung2 = q.ColumnText(16);
            blatt.Teilleistung3 = q.ColumnText(17);
            // The measuring types start at column 18. With five series, as the static_assert on
            // the counter-pole labels requires, columns 18 to 22 are MessType1 to MessType5.
            for (int series = 0; series < CAufmassblatt::kSeries; ++series)
                blatt.SetMessType(series, static_cast<uint8_t>(q.ColumnInt64(18 + series)));
            blaetter.push_back(blatt);
        });
        // The device and counter-pole names are looked up once the query
        // has ended, which keeps no read open across other tables.
        for (const CAufmassblatt& blatt : blaetter) {
            WriteAufmassblattLine(ziel, blatt);
            // Only the ids of written sheets are recorded, in the order written, for MESSUNGEN.
            m_arrAufmassblattIDs.push_back(blatt.Aufmassblatt_ID);
        }
    }
}

void CArchivExport::WriteMessungenSection(ZeilenZiel& ziel)
{
    SectionFrame frame(ziel, Abschnitt::Messungen);
    // The counter starts at zero on every Build and counts only lines written here.
    m_nMessungen = 0;
    // The measurement rows alone: a missing measuring point does not keep a
    // measurement out of the archive.
    DaoStatement query = Prepare(
        "SELECT LfdNr, Schicht1, Schicht2, Schicht3, Bemerkungen, Schicht4, Schicht5 "
        "FROM Messung WHERE Aufmassblatt_ID = ? ORDER BY LfdNr");
    // Measurements are grouped by sheet in written sheet order, and within a sheet by LfdNr.
    for (const int32_t id : m_arrAufmassblattIDs) {
        ForEachRow(query, id, [&](const DaoStatement& q) {
            CMessung messung;
            messung.Aufmassblatt_ID = id;
            messung.LfdNr = q.ColumnFloat(0);
            messung.Schicht1 = q.ColumnFloat(1);
            messung.Schicht2 = q.ColumnFloat(2);
            messung.Schicht3 = q.ColumnFloat(3);
            messung.Bemerkungen = q.ColumnText(4);
            messung.Schicht4 = q.ColumnFloat(5);
            messung.Schicht5 = q.ColumnFloat(6);
            WriteMessungLine(ziel, messung);
            // This is the count that Export shows in its status text.
            ++m_nMessungen;
        });
    }
}
