#pragma once
// Adds the project of an archive file to the database as a new project,
// with its work items, objects, billing areas, measuring points, sheets and
// measurements. Value lists and regulations are mapped by their texts and
// added where missing; a taken project name is resolved with the user; the
// positions of each work item's points are held against its scheme. The
// whole import is one transaction: it is stored completely or not at all.

#include "core/exchange/ArchivFormat.h"
#include "core/model/CArrayAB.h"
#include "core/model/CArrayAbrBer.h"
#include "core/model/CArrayAbzug.h"
#include "core/model/CArrayBL.h"
#include "core/model/CArrayME.h"
#include "core/model/CArrayMpkt.h"
#include "core/model/CArrayObj.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CDatei.h"

#include <QHash>
#include <QString>

#include <cstdint>

class ArchivImportUi;
class BusyScope;
class CCsvZeile;
class CDb;
class LZAList;

class CArchivImport
{
public:
    CArchivImport(CDb& db, ArchivImportUi& ui);

    // Asks for the file and imports it. True when a project was stored.
    bool Import();

    // The file to import: the import dialog; a file its check refused is
    // reported. Empty when there is nothing to import.
    QString AskFileName();

    // Imports the loaded lines (m_datei), all in one transaction. False
    // when the user cancelled at the name conflict or a write failed
    // (shown): the database is then as it was before.
    bool ImportLines();

    // The project line: client and contractor found or added, then the
    // name conflict. False when the user cancelled.
    bool ReadBaumassnahme();
    // Gives the project its final name and the smallest free id; false on
    // cancel (or when the conflict dialog was closed without an answer).
    // A project without a name is told so and renamed first.
    bool ResolveBaumassnahmeName();

    // Section loops and line readers; false when a lookup failed (shown).
    bool ReadBauleistungen();
    bool ReadObjekte();
    bool ReadAbrBereiche();
    bool ReadMesspunkte();
    bool ReadAufmassblaetter();
    bool ReadMessungen();
    bool ReadBauleistungLine(const CCsvZeile& zeile);
    bool ReadObjektLine(const CCsvZeile& zeile);
    bool ReadAbrBereichLine(const CCsvZeile& zeile);
    bool ReadMesspunktLine(const CCsvZeile& zeile);
    bool ReadAufmassblattLine(const CCsvZeile& zeile);
    bool ReadMessungLine(const CCsvZeile& zeile);

    // Stores everything read, in the order the rows refer to each other;
    // false when a write failed (shown).
    bool Store();
    // The distinct positions of the whole-numbered points of work item
    // `index` (by array position), in order of appearance, joined with
    // " ; "; an empty position becomes "X" with "LZA leer" in the remark.
    void CollectLZA(int index, LZAList& texte, QString& joined);
    // The savers: each gives its records the new id of their work item (or
    // sheet) and stores them.
    bool SaveAbrBereiche();
    bool SaveObjekte();
    bool SaveAbzugsberechnungen();
    bool SaveMesspunkte();
    bool SaveAufmassblaetter();
    bool SaveMessungen();

    CDb* m_pDb;
    CDatei m_datei;
    CBaumassnahme m_Baumassnahme;
    CArrayBL m_arrBauleistungen;
    CArrayAbzug m_arrAbzug;
    CArrayObj m_arrObjekte;
    CArrayAbrBer m_arrAbrBereiche;
    CArrayMpkt m_arrMesspunkte;
    CArrayAB m_arrAufmassblaetter;
    CArrayME m_arrMessungen;

private:
    // Runs read(line) for every record line of the section.
    template <class Read>
    bool ReadSection(ArchivFormat::Abschnitt abschnitt, Read read);
    // Asks whether the work item's scheme shall become the positions its
    // points use; false when a write failed.
    bool CheckLZA(int index, BusyScope& busy);
    // Asks for a name while the project has none; false on cancel.
    bool NameIfEmpty();
    // Source ids to array positions, and positions to the new ids.
    void TranslateToPositions();
    int32_t NewBauleistungID(int32_t position) const;

    ArchivImportUi& m_ui;
    QHash<int32_t, int> m_bauleistungPos;
    QHash<int32_t, int> m_aufmassblattPos;
};
