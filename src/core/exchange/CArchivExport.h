#pragma once
// Writes one project with its work items, objects, billing areas, measuring
// points, sheets and measurements into an archive file (".edx"), line by
// line as the rows are read, so no export holds the whole file in memory. It
// only reads the database: no row and not the modified flag changes. An
// engine failure ends it with nothing written and the old file kept. A
// stored text with characters the file cannot hold is written with tokens
// (ZeichenToken) once the user agreed to the question that names them all.

#include "core/exchange/ArchivFormat.h"
#include "core/model/FremderText.h"

#include <QString>
#include <QHash>

#include <cstdint>
#include <utility>
#include <vector>

class ArchivZeile;
class BusyIndicator;
class BusyScope;
class CAbrBereich;
class CAufmassblatt;
class CBLObjekt;
class CBauleistung;
class CDatei;
class CDb;
class CMesspunkt;
class CMessung;
class DaoStatement;
class ZeilenZiel;

class CArchivExport
{
public:
    // busy (may be null) shows the wait cursor while the file is built and
    // written.
    explicit CArchivExport(CDb& db, BusyIndicator* busy = nullptr);

    // Asks for the file name and writes the project into it. True when a
    // name was chosen, also when the writing then failed (reported) or the
    // user said No to the texts the file cannot hold; false when the user
    // cancelled.
    bool Export(int32_t baumassnahmeId);

    // The file to write: the save dialog on the proposal made from the
    // project's name, then the question before an existing file is
    // replaced (UeberschreibenErlaubt). Empty when the user cancelled or
    // said No, or chose a folder.
    QString AskFileName();

    // Turns a project name into a file-name stem: umlauts and "ß"
    // transliterated, blanks to "_", other characters dropped, no leading
    // or doubled "_".
    static void MakeFileName(QString& name);

    // The name the save dialog proposes: the stem of the project's name
    // (MakeFileName) without leading "." (a hidden file), cut to a length
    // every file system takes, "Baumassnahme" when nothing is left, and
    // ".edx".
    static QString ProposedFileName(const QString& projectName);

    // Writes the archive of the project into the file at `path`. When
    // stored texts hold characters the file cannot hold, the file is put in
    // place only after the user's Yes to the question that names them
    // (FremdeTexteFrage). False after an engine failure (shown), a failed
    // write or the user's No (Abgelehnt), the old file then kept.
    bool WriteFile(int32_t baumassnahmeId, const QString& path);
    // The last WriteFile wrote nothing because the user said No.
    bool Abgelehnt() const { return m_bAbgelehnt; }

    // Writes the archive of the project line by line into `ziel`, or into
    // the line list of `datei`, texts with characters the file cannot hold
    // with tokens (FremdeTexteGefunden). False after an engine failure
    // (shown): the lines are then incomplete.
    bool Build(int32_t baumassnahmeId, ZeilenZiel& ziel);
    bool Build(int32_t baumassnahmeId, CDatei& datei);

    // The texts the last Build wrote with tokens, their records named.
    const FremdeTexte& FremdeTexteGefunden() const { return m_fremde; }

private:
    // The section writers, in file order; each writes its BEGIN line, a
    // line per record and its END line. Engine failures of their own
    // queries throw DaoException.
    void WriteBaumassnahmeSection(ZeilenZiel& ziel);
    void WriteBauleistungenSection(ZeilenZiel& ziel);
    void WriteObjekteSection(ZeilenZiel& ziel);
    void WriteAbrBereicheSection(ZeilenZiel& ziel);
    void WriteMesspunkteSection(ZeilenZiel& ziel);
    void WriteAufmassblaetterSection(ZeilenZiel& ziel);
    void WriteMessungenSection(ZeilenZiel& ziel);

    // Adds the finished line; notes its texts written with tokens for the
    // record being written.
    void Schreibe(ZeilenZiel& ziel, ArchivZeile& zeile);

    // The record lines.
    void WriteBauleistungLine(ZeilenZiel& ziel, const CBauleistung& bauleistung);
    void WriteObjektLine(ZeilenZiel& ziel, const CBLObjekt& objekt);
    void WriteAbrBereichLine(ZeilenZiel& ziel, const CAbrBereich& bereich);
    void WriteMesspunktLine(ZeilenZiel& ziel, const CMesspunkt& punkt);
    void WriteAufmassblattLine(ZeilenZiel& ziel, const CAufmassblatt& blatt);
    void WriteMessungLine(ZeilenZiel& ziel, const CMessung& messung);

    CDb* m_pDb;
    int32_t m_nBaumassnahmeID = -1;
    // The work items written in section BAULEISTUNGEN, in written order;
    // the later sections walk them.
    std::vector<int32_t> m_arrBauleistungIDs;
    // The sheets written in section AUFMASSBLAETTER, for MESSUNGEN.
    std::vector<int32_t> m_arrAufmassblattIDs;
    // The measurements written in section MESSUNGEN.
    int m_nMessungen = 0;

    // The record whose line is being written, kept as its keys: a refusal
    // names it (SatzBeschreibung), and no row is described until one is.
    struct Satz
    {
        ArchivFormat::Abschnitt abschnitt = ArchivFormat::Abschnitt::Baumassnahme;
        int32_t bauleistungId = -1;
        int32_t aufmassblattId = -1;
        // The running number of the object, point, sheet or measurement; a
        // billing area's first and last.
        double nummer = 0;
        double bis = 0;
    };
    Satz m_satz;
    FremdeTexte m_fremde;
    // The records of the places noted in m_fremde, described once the
    // statements have ended.
    std::vector<std::pair<FremdeTexte::Stelle, Satz>> m_fremdeSaetze;
    bool m_bAbgelehnt = false;
    // Asks whether the file may be written with the tokens; true on Yes.
    bool FremdeTexteZulassen(BusyScope& busy);
    // "Messung Nr. 12 im Aufmaßblatt Nr. 2 der Bauleistung \"B 27\"".
    QString SatzBeschreibung(const Satz& satz);
    // "Bauleistung \"B 27\"" ("Bauleistung (unbenannt)" without a name),
    // the name as a message shows it (SichtbarerText); read once per id.
    QString BauleistungBeschreibung(int32_t id);
    QHash<int32_t, QString> m_bauleistungBeschreibungen;
    // The running number and work item of a sheet, read once per id.
    QHash<int32_t, std::pair<int16_t, int32_t>> m_blaetter;

    // The stored name of a counter-pole ("<leer>" stays as it is), empty
    // when there is none; read once per id.
    QString GegenpolName(int16_t id);
    // Runs one prepared statement per section for each id in turn.
    DaoStatement Prepare(const char* sql) const;

    BusyIndicator* m_pBusy;
    QHash<int16_t, QString> m_gegenpolNamen;
};
