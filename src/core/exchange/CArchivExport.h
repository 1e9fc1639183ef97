#pragma once
// Writes one project with its work items, objects, billing areas, measuring
// points, sheets and measurements into an archive file (".edx"), line by
// line as the rows are read, so no export holds the whole file in memory. It
// only reads the database: no row and not the modified flag changes. An
// engine failure, or a stored text with a character the file cannot hold,
// ends it with nothing written and the old file kept.

#include "core/exchange/ArchivFormat.h"
#include "core/model/FremderText.h"

#include <QString>
#include <QHash>

#include <cstdint>
#include <optional>
#include <vector>

class BusyIndicator;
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
    // name was chosen, also when the writing then failed (reported: a text
    // the file cannot hold by its record, field and character); false when
    // the user cancelled.
    bool Export(int32_t baumassnahmeId);

    // The file to write: the save dialog on the proposal made from the
    // project's name, then the question before an existing file is
    // replaced. Empty when the user cancelled or said No.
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

    // Writes the archive of the project into the file at `path`; false
    // after an engine failure (shown), a text the file cannot hold
    // (FremderTextGefunden) or a failed write, the old file then kept.
    bool WriteFile(int32_t baumassnahmeId, const QString& path);

    // Writes the archive of the project line by line into `ziel`, or into
    // the line list of `datei`. False after an engine failure (shown) or at
    // the first text the file cannot hold, which is not written
    // (FremderTextGefunden): the lines are then incomplete.
    bool Build(int32_t baumassnahmeId, ZeilenZiel& ziel);
    bool Build(int32_t baumassnahmeId, CDatei& datei);

    // The text that stopped the last Build; none when none did.
    const std::optional<FremderText>& FremderTextGefunden() const { return m_fremd; }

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
    std::optional<FremderText> m_fremd;
    // "Messung Nr. 12 im Aufmaßblatt Nr. 2 der Bauleistung \"B 27\"".
    QString SatzBeschreibung();
    // "Bauleistung \"B 27\"" ("Bauleistung (unbenannt)" without a name).
    QString BauleistungBeschreibung(int32_t id);

    // The stored name of a counter-pole ("<leer>" stays as it is), empty
    // when there is none; read once per id.
    QString GegenpolName(int16_t id);
    // Runs one prepared statement per section for each id in turn.
    DaoStatement Prepare(const char* sql) const;

    BusyIndicator* m_pBusy;
    QHash<int16_t, QString> m_gegenpolNamen;
};
