// The import's flow: the file, the check of its structure, the project and
// its name conflict, and the storing of everything read in the order the
// rows refer to each other, all in one transaction.

#include "core/exchange/CArchivImport.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/exchange/ArchivImportUi.h"
#include "core/exchange/ArchivPruefung.h"
#include "core/exchange/ArchivTexte.h"
#include "core/exchange/AustauschMeldung.h"
#include "core/exchange/ImportFileCheck.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CCsvZeile.h"
#include "core/model/CLZA.h"
#include "core/model/LZAList.h"
#include "core/model/LeererName.h"
#include "core/model/StringHelpers.h"
#include "core/platform/Clock.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"
#include "core/platform/StatusText.h"

#include <vector>

namespace {

const QString kKeineExportdatei = QStringLiteral("Die ausgewählte Datei ist keine Korvanex-Exportdatei\n"
                                                 "und kann daher nicht importiert werden!");

// One row of ReadProjects: a project's id and its name, as ResolveBaumassnahmeName compares them.
struct ProjektZeile
{
    int32_t id;
    QString name;
};

// The projects of the database in id order.
std::vector<ProjektZeile> ReadProjects(CDb& db)
{
    // The rows come sorted by id, which the free-id search of ResolveBaumassnahmeName relies on:
    // it finds the smallest gap only when the ids ascend.
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT Baumassnahme_ID, Name FROM Baumassnahme "
                                      "ORDER BY Baumassnahme_ID"),
                       "CArchivImport");
    std::vector<ProjektZeile> rows;
    // The 64-bit column is narrowed to the int32_t id that the project record uses.
    while (query.Step())
        rows.push_back({static_cast<int32_t>(query.ColumnInt64(0)), query.ColumnText(1)});
    return rows;
}

// The refusal of a file that cannot be stored as it is: its structure and
// figures first, then its texts; none for a file the import takes.
std::optional<QString> PruefeImport(const QStringList& lines)
{
    // A damaged structure returns its message at once, so the text check runs only on a file whose
    // structure passed. When both pass there is no value and the import goes on.
    if (const std::optional<ArchivSchaden> schaden = PruefeArchiv(lines))
        return schaden->Meldung();
    return PruefeArchivTexte(lines);
}

} // namespace

// Each record array except the measurements gets the database here; the measurements get it as the
// argument of their SaveAll in SaveMessungen.
CArchivImport::CArchivImport(CDb& db, ArchivImportUi& ui) : m_pDb(&db), m_ui(ui)
{
    m_arrBauleistungen.m_pDb = &db;
    m_arrAbzug.m_pDb = &db;
    m_arrObjekte.m_pDb = &db;
    m_arrAbrBereiche.m_pDb = &db;
    m_arrMesspunkte.m_pDb = &db;
    m_arrAufmassblaetter.m_pDb = &db;
}

bool CArchivImport::Import()
{
    // An empty path means the dialog was cancelled or its file was refused. AskFileName has
    // already reported a refusal, so no further message follows here.
    const QString path = AskFileName();
    if (path.isEmpty())
        return false;
    bool loaded = false;
    {
        // The braces end the busy scope before ShowMessage can be reached.
        BusyScope busy(&m_ui);
        loaded = LoadImportFile(path, m_datei);
    }
    if (!loaded) {
        ShowMessage(kKeineExportdatei);
        return false;
    }
    if (!ImportLines())
        return false;
    // The counts are taken after ImportLines, so they are those of the arrays just stored: work
    // items, sheets and measurements.
    ShowStatusText(AustauschMeldung({path},
                                    ArchivMengen(m_arrBauleistungen.GetSize(), m_arrAufmassblaetter.GetSize(),
                                                 m_arrMessungen.GetSize()),
                                    "importiert"));
    return true;
}

QString CArchivImport::AskFileName()
{
    // There are three outcomes: no path (returned empty, no message), a path the dialog's check
    // refused (reported, returned empty), and an accepted path (returned).
    const ArchivImportDatei datei = m_ui.AskFile();
    if (datei.path.isEmpty())
        return {};
    if (datei.dateiOK)
        return datei.path;
    ShowMessage(kKeineExportdatei);
    return {};
}

bool CArchivImport::ImportLines()
{
    bool hasProject = false;
    std::optional<QString> fehler;
    {
        BusyScope busy(&m_ui);
        // A file without a project line gets the same message as a file that is no export at all,
        // and the content checks are skipped for it.
        hasProject = ArchivFormat::FindProjectLine(m_datei.Lines()) >= 0;
        if (hasProject)
            fehler = PruefeImport(m_datei.Lines());
    }
    if (!hasProject) {
        ShowMessage(kKeineExportdatei);
        return false;
    }
    if (fehler) {
        ShowMessage(*fehler);
        return false;
    }
    // Any false from the lambda leaves the transaction uncommitted, so the value-list rows that
    // the readers found or added are dropped with the rest.
    return RunInTransaction(*m_pDb, [&] {
        // Some reads of CDb show a failure and go on; the import must not.
        const DaoErrorWatch watch;
        // The project line is read first and outside the busy scope. It may open the name dialogs,
        // and it fixes m_Baumassnahme.Baumassnahme_ID, which ReadBauleistungLine copies into every
        // work item.
        if (!ReadBaumassnahme())
            return false;
        {
            BusyScope busy(&m_ui);
            // The order is short-circuited and the first failure stops the rest. Work items come
            // before sheets because a sheet without a device of its own looks up its work item in
            // m_arrBauleistungen.
            if (!ReadBauleistungen() || !ReadObjekte() || !ReadAbrBereiche() || !ReadMesspunkte()
                || !ReadAufmassblaetter() || !ReadMessungen())
                return false;
        }
        // A failure that a read showed but did not return still fails the import, and with it the
        // transaction.
        return Store() && !watch.SawError();
    });
}

bool CArchivImport::ReadBaumassnahme()
{
    // The project line is searched again rather than passed in from ImportLines; a negative index
    // means there is none.
    const qsizetype at = ArchivFormat::FindProjectLine(m_datei.Lines());
    if (at < 0)
        return false;
    // Field layout of the project line: 0 Name; 1, 2 and 12 the client lines; 3, 4 and 13 the
    // contractor lines; 5 Kostenstelle; 6-8 OZ1-OZ3; 9 Bemerkungen; 10-11 OZ4-OZ5.
    const CCsvZeile z(m_datei.Lines().at(at));
    m_Baumassnahme.Name = z.GetField(0);
    CAG ag;
    ag.AG1 = z.GetField(1);
    ag.AG2 = z.GetField(2);
    ag.AG3 = z.GetField(12);
    CAN an;
    an.AN1 = z.GetField(3);
    an.AN2 = z.GetField(4);
    an.AN3 = z.GetField(13);
    // FindOrAddAG and FindOrAddAN fill the ids into ag and an, which the next lines read; a
    // negative return is a failed add.
    if (m_pDb->FindOrAddAG(ag) < 0 || m_pDb->FindOrAddAN(an) < 0)
        return false;
    m_Baumassnahme.Auftraggeber_ID = ag.Auftraggeber_ID;
    m_Baumassnahme.Auftragnehmer_ID = an.Auftragnehmer_ID;
    m_Baumassnahme.Kostenstelle = z.GetField(5);
    m_Baumassnahme.OZ1 = z.GetField(6);
    m_Baumassnahme.OZ2 = z.GetField(7);
    m_Baumassnahme.OZ3 = z.GetField(8);
    m_Baumassnahme.Bemerkungen = z.GetField(9);
    m_Baumassnahme.OZ4 = z.GetField(10);
    m_Baumassnahme.OZ5 = z.GetField(11);
    // The name is resolved last, against the database's projects, once every field is set.
    return ResolveBaumassnahmeName();
}

bool CArchivImport::NameIfEmpty()
{
    // A project without a name could not be told from others in the lists,
    // and the project dialog would not store it.
    while (IstLeererName(m_Baumassnahme.Name)) {
        // The message repeats on every pass, so a rename to another empty name is refused again;
        // only cancelling AskNewName leaves the loop with false.
        ShowMessage(QStringLiteral("Sie müssen der Baumaßnahme einen Namen geben!"), MsgIcon::Exclamation);
        QString name;
        if (!m_ui.AskNewName(name))
            return false;
        m_Baumassnahme.Name = name;
    }
    return true;
}

bool CArchivImport::ResolveBaumassnahmeName()
{
    if (!NameIfEmpty())
        return false;
    // Worked example with ids 0, 1, 3 and no clash: candidate goes from 0 to 1 at id 0, from 1 to
    // 2 at id 1, and stays 2 at id 3, so the project gets id 2. An empty table gives id 0.
    const std::vector<ProjektZeile> rows = ReadProjects(*m_pDb);
    int32_t candidate = 0;
    size_t i = 0;
    while (i < rows.size()) {
        if (rows[i].name == m_Baumassnahme.Name) {
            QString name = m_Baumassnahme.Name;
            // name goes in holding the current name and may come back changed; only Umbenennen
            // uses it.
            const NamenskonfliktAntwort antwort = m_ui.AskNameConflict(name);
            if (antwort == NamenskonfliktAntwort::Umbenennen) {
                // The new name may clash with another project: scan again.
                m_Baumassnahme.Name = name;
                if (!NameIfEmpty())
                    return false;
                // candidate is not reset. The rows already passed raised it only where their ids
                // matched it, so scanning them again leaves it as it was.
                i = 0;
                continue;
            }
            if (antwort != NamenskonfliktAntwort::Ersetzen)
                return false;
            // The replaced project's id is free from now on; the rows
            // before it are all below it.
            if (!m_pDb->DeleteBaumassnahme(rows[i].id))
                return false;
            // break skips the increment, so if the replaced row's id equals candidate, that id is
            // taken over. For ids 0, 1, 2 with the clash at 2, the new project gets id 2.
            break;
        }
        // This matches only while the ids run from 0 without a gap; after the first gap, candidate
        // no longer moves.
        if (rows[i].id == candidate)
            ++candidate;
        ++i;
    }
    m_Baumassnahme.Baumassnahme_ID = candidate;
    return true;
}

void CArchivImport::TranslateToPositions()
{
    // The keys are the source ids the file carries and the values are array positions. GetID is
    // read before any SaveAll, so it still gives the source ids.
    m_bauleistungPos.clear();
    for (int i = 0; i < m_arrBauleistungen.GetSize(); ++i)
        m_bauleistungPos.insert(m_arrBauleistungen.GetID(i), i);
    m_aufmassblattPos.clear();
    for (int i = 0; i < m_arrAufmassblaetter.GetSize(); ++i)
        m_aufmassblattPos.insert(m_arrAufmassblaetter.GetID(i), i);

    // A record whose work item id is not in the file gets -1, which NewBauleistungID later keeps
    // as -1.
    const auto toPosition = [this](int32_t& id) { id = m_bauleistungPos.value(id, -1); };
    for (int i = 0; i < m_arrAufmassblaetter.GetSize(); ++i)
        toPosition(m_arrAufmassblaetter.GetAt(i).Bauleistung_ID);
    for (int i = 0; i < m_arrAbrBereiche.GetSize(); ++i)
        toPosition(m_arrAbrBereiche.GetAt(i).Bauleistung_ID);
    for (int i = 0; i < m_arrAbzug.GetSize(); ++i)
        toPosition(m_arrAbzug.GetAt(i).Bauleistung_ID);
    for (int i = 0; i < m_arrObjekte.GetSize(); ++i)
        toPosition(m_arrObjekte.GetAt(i).Bauleistung_ID);
    for (int i = 0; i < m_arrMesspunkte.GetSize(); ++i)
        toPosition(m_arrMesspunkte.GetAt(i).Bauleistung_ID);
    // Measurements refer to sheets, not work items, so they use the sheet map; SaveMessungen later
    // turns the position into the stored sheet id.
    for (int i = 0; i < m_arrMessungen.GetSize(); ++i) {
        int32_t& id = m_arrMessungen.GetAt(i).Aufmassblatt_ID;
        id = m_aufmassblattPos.value(id, -1);
    }
}

int32_t CArchivImport::NewBauleistungID(int32_t position) const
{
    // The structure check keeps records of unknown work items out; a
    // position outside the array stays without a work item.
    if (position < 0 || position >= m_arrBauleistungen.GetSize())
        return -1;
    // This is called only after m_arrBauleistungen.SaveAll, so GetID gives the id the work item
    // was stored with, not its source id.
    return m_arrBauleistungen.GetID(position);
}

bool CArchivImport::Store()
{
    BusyScope busy(&m_ui);
    // This must run first: CheckLZA compares point positions with work item positions, and every
    // saver reads positions, not source ids.
    TranslateToPositions();
    // The project row goes in before its work items, which carry its id.
    if (!m_pDb->AddBaumassnahme(m_Baumassnahme))
        return false;
    // The record keeps the dates of its row, so that writing it again
    // after the position check keeps its creation date.
    const qint64 now = CurrentTime();
    for (int i = 0; i < m_arrBauleistungen.GetSize(); ++i) {
        m_arrBauleistungen.GetAt(i).angelegt_am = now;
        m_arrBauleistungen.GetAt(i).geaendert_am = now;
    }
    // Work items are saved first so that GetID yields their stored ids to the savers of the
    // records that refer to them.
    if (!m_arrBauleistungen.SaveAll() || !SaveAbrBereiche() || !SaveObjekte()
        || !SaveAbzugsberechnungen())
        return false;
    // This runs between the two batches of saves. The work items already exist for
    // UpdateBauleistung, and the points still hold positions, which CollectLZA matches against
    // index; SaveMesspunkte then replaces those positions.
    for (int i = 0; i < m_arrBauleistungen.GetSize(); ++i) {
        if (!CheckLZA(i, busy))
            return false;
    }
    // Sheets are saved before measurements because SaveMessungen reads the sheets' stored ids.
    return SaveMesspunkte() && SaveAufmassblaetter() && SaveMessungen();
}

void CArchivImport::CollectLZA(int index, LZAList& texte, QString& joined)
{
    for (int i = 0; i < m_arrMesspunkte.GetSize(); ++i) {
        CMesspunkt& punkt = m_arrMesspunkte.GetAt(i);
        // index is an array position, valid only between TranslateToPositions and SaveMesspunkte;
        // points whose number has a fraction take no part.
        if (punkt.Bauleistung_ID != index || punkt.HasFraction())
            continue;
        if (punkt.LZA.isEmpty()) {
            punkt.LZA = QStringLiteral("X");
            // The remark is appended without a separator.
            punkt.Bemerkungen += QStringLiteral("LZA leer");
        }
        // AddUnique is true only for a text not yet in the list, so joined holds each text once,
        // in order of appearance. For example, points L, R, L give "L ; R".
        if (texte.AddUnique(punkt.LZA)) {
            if (!joined.isEmpty())
                joined += QStringLiteral(" ; ");
            joined += punkt.LZA;
        }
    }
}

bool CArchivImport::CheckLZA(int index, BusyScope& busy)
{
    LZAList texte;
    QString joined;
    CollectLZA(index, texte, joined);
    CBauleistung& bauleistung = m_arrBauleistungen.GetAt(index);
    LZAList schema;
    // The scheme is the list belonging to the work item's LZA_ID as read from the file.
    m_pDb->FillLZAList(bauleistung.LZA_ID, schema);
    bool valid = true;
    // Every collected text must be in the scheme; a work item without whole-numbered points
    // collects nothing and passes.
    for (const QString& text : texte)
        valid = valid && schema.contains(text);
    if (valid)
        return true;
    CLZA aktuell;
    aktuell.LZA_ID = bauleistung.LZA_ID;
    // The current scheme is read only to show its text in the question.
    m_pDb->GetLZA(aktuell);
    MsgAnswer antwort = MsgAnswer::No;
    {
        // The busy indication is paused for the question and resumes when pause leaves scope.
        BusyScope::Pause pause(busy);
        antwort = ShowMessage(QStringLiteral("Ungültige Lage zur Achse in der Baumassnahme '%1': '%2'\n"
                                             "Korrektur auf: '%3' ?")
                                  .arg(bauleistung.Name, aktuell.LZA, joined),
                              MsgIcon::None, MsgButtons::YesNo);
    }
    // Answering No keeps the file's scheme and is not a failure; the import goes on.
    if (antwort != MsgAnswer::Yes)
        return true;
    CLZA neu;
    neu.LZA = joined;
    // The joined texts become a scheme of their own, found or added, and the work item is written
    // again with it.
    if (m_pDb->FindOrAddLZA(neu) < 0)
        return false;
    bauleistung.LZA_ID = neu.LZA_ID;
    return m_pDb->UpdateBauleistung(bauleistung);
}

bool CArchivImport::SaveAbrBereiche()
{
    for (int i = 0; i < m_arrAbrBereiche.GetSize(); ++i) {
        int32_t& id = m_arrAbrBereiche.GetAt(i).Bauleistung_ID;
        // Each position is replaced by the stored id of that work item; the savers below follow
        // the same pattern.
        id = NewBauleistungID(id);
    }
    return m_arrAbrBereiche.SaveAll();
}

bool CArchivImport::SaveObjekte()
{
    for (int i = 0; i < m_arrObjekte.GetSize(); ++i) {
        int32_t& id = m_arrObjekte.GetAt(i).Bauleistung_ID;
        id = NewBauleistungID(id);
    }
    return m_arrObjekte.SaveAll();
}

bool CArchivImport::SaveAbzugsberechnungen()
{
    for (int i = 0; i < m_arrAbzug.GetSize(); ++i) {
        int32_t& id = m_arrAbzug.GetAt(i).Bauleistung_ID;
        id = NewBauleistungID(id);
    }
    return m_arrAbzug.SaveAll();
}

bool CArchivImport::SaveMesspunkte()
{
    for (int i = 0; i < m_arrMesspunkte.GetSize(); ++i) {
        int32_t& id = m_arrMesspunkte.GetAt(i).Bauleistung_ID;
        id = NewBauleistungID(id);
    }
    return m_arrMesspunkte.SaveAll();
}

bool CArchivImport::SaveAufmassblaetter()
{
    for (int i = 0; i < m_arrAufmassblaetter.GetSize(); ++i) {
        int32_t& id = m_arrAufmassblaetter.GetAt(i).Bauleistung_ID;
        id = NewBauleistungID(id);
    }
    return m_arrAufmassblaetter.SaveAll();
}

bool CArchivImport::SaveMessungen()
{
    for (int i = 0; i < m_arrMessungen.GetSize(); ++i) {
        int32_t& id = m_arrMessungen.GetAt(i).Aufmassblatt_ID;
        // Positions outside the sheet array, including the -1 of an unknown sheet, become -1.
        id = id >= 0 && id < m_arrAufmassblaetter.GetSize() ? m_arrAufmassblaetter.GetID(id) : -1;
    }
    // Unlike the other arrays, the measurements are given the database when they are saved.
    return m_arrMessungen.SaveAll(*m_pDb);
}
