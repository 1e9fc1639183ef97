/*
 * Holds and edits the partial areas of the single-value deduction between Open and Speichern. Open
 * builds the rows, reads which slots are possible and chosen, and fills the general area, the slot
 * areas and the cells of short rows. SetupSlot redoes one slot whenever its choice or the mode
 * changes. A typed change spreads by exact text: a slot area or cell still showing the previous
 * area follows the new one. PruefeZahlen refuses unreadable texts by field name, Pruefe looks for
 * a chosen slot and missing areas, and Speichern writes record, defaults and point areas in one
 * StoreAbzugTogether call.
 */
#include "core/evaluation/AbzugTeilflaechen.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugAuswertung.h"
#include "core/evaluation/AbzugDaten.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/Dezimal.h"
#include "core/model/Eingabezahl.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/platform/MessageBox.h"

#include <algorithm>
#include <vector>

namespace {

// An area that reads 0 is no area: "0.00" of a point that never had one
// would pass the check and deduct nothing.
bool Leer(const QString& text)
{
    // The text is read exactly, so a stored "0.00" and a typed 0 both count as no area, and Pruefe
    // reports them alike.
    return !Dezimal::AusText(text).IsPositiv();
}

// Leer for the texts of one column in turn, read once for a run of equal
// texts: most rows of a slot hold the same area.
class LeerText
{
public:
    bool Ist(const QString& text)
    {
        // m_bGelesen keeps the first call from returning the default m_bLeer unread. After that,
        // Leer runs only when the text differs from the previous one, so a column of equal areas
        // is parsed once.
        if (!m_bGelesen || text != m_strText) {
            m_bGelesen = true;
            m_strText = text;
            m_bLeer = Leer(text);
        }
        return m_bLeer;
    }

private:
    bool m_bGelesen = false;
    bool m_bLeer = false;
    QString m_strText;
};

// A stored area as its field shows it; one that shows 0.00 is none.
QString Flaeche(double wert)
{
    const Dezimal flaeche = GespeicherteZahl(wert, 2);
    // Zero or below gives an empty text, which FillRows takes as no stored area and fills from
    // elsewhere.
    return flaeche.IsPositiv() ? flaeche.Text() : QString();
}

// A typed area, read exactly with two digits.
Eingabezahl LeseFlaeche(const QString& text)
{
    // No field name is passed here; PruefeZahlen calls LeseDezimal again with FeldName only for
    // the text it refuses.
    return LeseDezimal(text, QString(), kFlaeche, 2);
}

// A text refused as an area stays in its field for the check before leaving;
// the area it replaced is kept, so that the next figure typed there still
// reaches the cells that show that area.
bool IstFlaeche(const QString& text)
{
    // A blank field counts as an area here, so a cleared field is never masked by an older area.
    return text.trimmed().isEmpty() || LeseFlaeche(text).Gelesen();
}

void Verdecke(QString& feld, QString& gezeigt, const QString& abgelehnt)
{
    // Only a field that still holds an area updates gezeigt. Example: field "120.00", typed "abc",
    // then "x": gezeigt stays "120.00" through both.
    if (IstFlaeche(feld))
        gezeigt = feld;
    feld = abgelehnt;
}

QString Gezeigt(const QString& feld, const QString& gezeigt)
{
    // Gives the area the cells were last set from: the field itself, or the remembered area while
    // the field holds a refused text.
    return IstFlaeche(feld) ? feld : gezeigt;
}

// How an area's text is written into its column.
double Spalte(const QString& text)
{
    // Speichern calls this only after PruefeZahlen has passed, so every text reaching it is blank
    // or a readable area.
    return Dezimal::AusText(text).Wert();
}

// The layers in slot order, as the page's columns name them.
constexpr const char* kSlotNamen[kAbzugSlots] = {"Tragschicht 1", "Binderschicht", "Deckschicht",
                                                 "Decke",         "Decke + TS",    "Tragschicht 2"};

} // namespace

AbzugTeilflaechen::AbzugTeilflaechen(CDb& db, CAuswertung& auswertung, AbzugZeilen& zeilen)
    : m_db(db), m_a(auswertung), m_zeilen(zeilen)
{
}

void AbzugTeilflaechen::Open()
{
    // The rows are rebuilt first: HasZelle, GetZelle and GetZeilenCount below all read the new
    // rows.
    BuildDeductionRows(m_db, m_a, m_zeilen);
    m_bErrechnet = m_a.m_Abzug.Teilflaeche_berechnen;
    // Texts and remembered areas of an earlier Open are dropped before the slots are read again.
    m_strFlaeche.clear();
    m_strSlot.fill(QString());
    m_strFlaecheGezeigt.clear();
    m_strSlotGezeigt.fill(QString());
    m_strAnzahl.fill(QString());
    InitSlots();
    // A skipped page returns before FillRows, leaving every text cleared.
    m_bUebersprungen = m_zeilen.GetDeductionCount() == 0
                       || (!IsAnyGewaehlt() && m_a.m_Bauleistung.IsDeckschichtOhneEinzelabzug());
    if (m_bUebersprungen)
        return;
    // FillRows needs m_bGewaehlt from InitSlots and m_bErrechnet from the record, hence this
    // order.
    FillRows();
    // A billing area in computed mode computes its areas afresh from its own
    // total area and points: areas stored by an earlier run belong to that
    // run's range.
    if (m_bErrechnet && m_a.m_nAbrBerID >= 0) {
        for (int slot = 0; slot < kAbzugSlots; ++slot) {
            if (m_bGewaehlt[slot])
                SetupSlot(slot);
        }
    }
}

void AbzugTeilflaechen::InitSlots()
{
    const CBauleistung& b = m_a.m_Bauleistung;
    const bool basis = b.HasTragschicht1() || b.HasTragschicht2();
    // A slot is possible only when the work item has its layers. IsLSA also excludes the binder
    // slot, and IsFlag8 the Decke slot.
    m_bMoeglich[kSlotTS] = b.HasTragschicht1();
    m_bMoeglich[kSlotTS2] = b.HasTragschicht2();
    m_bMoeglich[kSlotBS] = b.HasBinderschicht() && !b.IsLSA();
    m_bMoeglich[kSlotDS] = b.HasDeckschicht() && !b.IsDeckschichtOhneEinzelabzug();
    m_bMoeglich[kSlotDecke] = b.HasBinderschicht() && !b.IsFlag8();
    m_bMoeglich[kSlotGesamt] = basis && (b.HasBinderschicht() || b.HasDeckschicht());
    // The choice as stored: a new record took the defaults on the first page.
    for (int slot = 0; slot < kAbzugSlots; ++slot)
        m_bGewaehlt[slot] = m_bMoeglich[slot] && m_a.m_Abzug.m_bEinzel[slot];
}

bool AbzugTeilflaechen::IsAnyGewaehlt() const
{
    return std::any_of(m_bGewaehlt.begin(), m_bGewaehlt.end(), [](bool g) { return g; });
}

double AbzugTeilflaechen::Gesamtflaeche(int slot) const
{
    const CAbzugsberechnung& a = m_a.m_Abzug;
    const std::array<double, kAbzugSlots> gesamt = {a.Flaeche_TS,    a.Flaeche_BS,
                                                   a.Flaeche_DS,    a.Flaeche_Decke,
                                                   a.Flaeche_GesamtesLos, a.Flaeche_TS2};
    const double flaeche = gesamt[slot];
    // A slot whose own total area shows 0.00 divides the lot's total instead. Example: Flaeche_BS
    // 0 and Flaeche_GesamtesLos 900 give 900 for the binder slot.
    return GespeicherteZahl(flaeche, 2).IsNull() ? a.Flaeche_GesamtesLos : flaeche;
}

double AbzugTeilflaechen::GespeicherteFlaeche(int slot) const
{
    const CAbzugsberechnung& a = m_a.m_Abzug;
    // For the combined slot this reads Teilflaeche_GesamtesLos, the general area.
    // GespeicherteSlotFlaeche reads Teilflaeche_DeckePlusTS there; the other five entries match.
    const std::array<double, kAbzugSlots> flaechen = {
        a.Teilflaeche_TS,    a.Teilflaeche_BS,          a.Teilflaeche_DS,
        a.Teilflaeche_Decke, a.Teilflaeche_GesamtesLos, a.Teilflaeche_TS2};
    return flaechen[slot];
}

double AbzugTeilflaechen::GespeicherteSlotFlaeche(int slot) const
{
    const CAbzugsberechnung& a = m_a.m_Abzug;
    // These are the fields Speichern writes m_strSlot into, so a slot area reopens as it was
    // saved.
    const std::array<double, kAbzugSlots> flaechen = {
        a.Teilflaeche_TS,    a.Teilflaeche_BS,          a.Teilflaeche_DS,
        a.Teilflaeche_Decke, a.Teilflaeche_DeckePlusTS, a.Teilflaeche_TS2};
    return flaechen[slot];
}

QString AbzugTeilflaechen::Quotient(int slot, int anzahl) const
{
    // A zero or negative count gives an empty text, which callers take as no computed area.
    if (anzahl < 1)
        return QString();
    // Example: 1000 m² over 3 points gives 333.33.
    return Dezimal::Quotient(Dezimal::AusWert(Gesamtflaeche(slot)), Dezimal(anzahl, 0), 2).Text();
}

int AbzugTeilflaechen::GetZeilenCount() const
{
    return m_zeilen.GetDeductionCount();
}

const QString& AbzugTeilflaechen::GetStation(int zeile) const
{
    return m_zeilen.GetDeductionZeile(zeile).m_strStation;
}

const QString& AbzugTeilflaechen::GetLfdNr(int zeile) const
{
    return m_zeilen.GetDeductionZeile(zeile).m_strLfdNr;
}

bool AbzugTeilflaechen::HasZelle(int zeile, int slot) const
{
    // Bounds are checked before the row is read, so any row and slot may be passed.
    return IsAbzugSlot(slot) && zeile >= 0 && zeile < GetZeilenCount()
           && m_zeilen.GetDeductionZeile(zeile).m_bUnterschritten[slot];
}

QString AbzugTeilflaechen::GetZelle(int zeile, int slot) const
{
    // Callers test HasZelle first, since this read has no bounds test of its own.
    return m_zeilen.GetDeductionZeile(zeile).m_strTeilflaeche.at(slot);
}

void AbzugTeilflaechen::SetZeilenText(int zeile, int slot, const QString& text)
{
    m_zeilen.SetTeilflaeche(zeile, slot, text);
}

void AbzugTeilflaechen::FillRows()
{
    const CAbzugsberechnung& abzug = m_a.m_Abzug;
    // The areas are divided by the points of the evaluated range, never by
    // a count an earlier run stored: that may have been the whole work item's
    // or another billing area's.
    std::array<int, kAbzugSlots> anzahl{};
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        // Unchosen slots and typed mode keep a count of 0 and an empty count text, so Quotient
        // gives them nothing.
        if (m_bErrechnet && m_bGewaehlt[slot]) {
            anzahl[slot] = m_a.m_nAnzahl[slot];
            m_strAnzahl[slot] = QString::number(anzahl[slot]);
        }
    }
    // The general area is the record's also in computed mode, where it only
    // stands in for a slot without points; leaving the page keeps it so.
    m_strFlaeche = Flaeche(abzug.Teilflaeche_GesamtesLos);
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        if (!m_bGewaehlt[slot])
            continue;
        QString text = Flaeche(GespeicherteSlotFlaeche(slot));
        // In computed mode, a slot without a stored area takes the quotient. Typed mode, or a
        // computed slot without points, falls back to the general area.
        if (m_bErrechnet && Leer(text))
            text = Quotient(slot, anzahl[slot]);
        if (text.isEmpty())
            text = m_strFlaeche;
        m_strSlot[slot] = text;
    }
    // What a missing area becomes depends on the slot alone.
    std::array<QString, kAbzugSlots> fehlend;
    // Unlike m_strSlot, computed mode puts the quotient before the stored area, and only typed
    // mode falls back to the general area. A computed slot without points and without a stored
    // area therefore leaves missing cells empty for Pruefe to report.
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        if (!m_bGewaehlt[slot])
            continue;
        QString text = m_bErrechnet ? Quotient(slot, anzahl[slot]) : QString();
        // For the combined slot, GespeicherteFlaeche gives the stored general area, not
        // Teilflaeche_DeckePlusTS.
        if (text.isEmpty())
            text = Flaeche(GespeicherteFlaeche(slot));
        // Typed areas: an area still missing is the general one.
        if (text.isEmpty() && !m_bErrechnet)
            text = m_strFlaeche;
        fehlend[slot] = text;
    }
    // There is one cache per slot, since rows are walked across all slots and each column has its
    // own run of equal texts.
    std::array<LeerText, kAbzugSlots> leer;
    for (int zeile = 0; zeile < GetZeilenCount(); ++zeile) {
        const CAbrechnungszeile& z = m_zeilen.GetDeductionZeile(zeile);
        for (int slot = 0; slot < kAbzugSlots; ++slot) {
            const QString& text = z.m_strTeilflaeche[slot];
            // Cells of unchosen slots, or of slots the row is not short in, are cleared. An
            // already empty cell is left untouched.
            if (!(m_bGewaehlt[slot] && z.m_bUnterschritten[slot])) {
                if (!text.isEmpty())
                    SetZeilenText(zeile, slot, QString());
                continue;
            }
            // The row holds its point's stored area; only a missing one is filled.
            if (leer[slot].Ist(text))
                SetZeilenText(zeile, slot, fehlend[slot]);
        }
    }
}

void AbzugTeilflaechen::SetupSlot(int slot)
{
    // Dropping a slot empties its area, its count and every row's cell, whether the row falls
    // short there or not.
    if (!m_bGewaehlt[slot]) {
        m_strSlot[slot].clear();
        m_strAnzahl[slot].clear();
        for (int zeile = 0; zeile < GetZeilenCount(); ++zeile)
            SetZeilenText(zeile, slot, QString());
        return;
    }
    const int werte = m_a.m_nAnzahl[slot];
    QString zeilenText;
    if (m_bErrechnet) {
        // CountFilled only decides whether the slot area and count are shown. werte stays the
        // divisor, so with werte 0 the quotient and the cells are empty.
        const int gefuellt = m_a.CountFilled(slot);
        // The count shown is the one the area is divided by: the values of
        // the evaluated range, fewer than the work item's in a billing area.
        m_strAnzahl[slot] = QString::number(gefuellt < 1 ? 0 : std::max(werte, 0));
        m_strSlot[slot] = gefuellt < 1 ? QString() : Quotient(slot, werte);
        // Cells get Quotient(slot, werte) even when the slot area was left empty because nothing
        // is filled.
        zeilenText = Quotient(slot, werte);
    } else {
        m_strAnzahl[slot].clear();
        // Typed mode keeps a slot area above 0 and fills only an empty one from the general area.
        if (Leer(m_strSlot[slot]))
            m_strSlot[slot] = m_strFlaeche;
    }
    // In computed mode every cell is overwritten, typed ones included. In typed mode only empty
    // cells take the general area.
    for (int zeile = 0; zeile < GetZeilenCount(); ++zeile) {
        if (!HasZelle(zeile, slot))
            SetZeilenText(zeile, slot, QString());
        else if (m_bErrechnet)
            SetZeilenText(zeile, slot, zeilenText);
        else if (Leer(GetZelle(zeile, slot)))
            SetZeilenText(zeile, slot, m_strFlaeche);
    }
}

void AbzugTeilflaechen::SetGewaehlt(int slot, bool gewaehlt)
{
    // Out-of-range or impossible slots are ignored.
    if (!IsAbzugSlot(slot) || !m_bMoeglich[slot])
        return;
    m_bGewaehlt[slot] = gewaehlt;
    // SetupSlot runs even when the choice is unchanged, so in computed mode the slot's cells are
    // computed again.
    SetupSlot(slot);
}

void AbzugTeilflaechen::SetErrechnet(bool errechnet)
{
    if (errechnet == m_bErrechnet)
        return;
    m_bErrechnet = errechnet;
    // Leaving computed mode keeps every computed area as if typed; only the counts go.
    if (!errechnet) {
        m_strAnzahl.fill(QString());
        return;
    }
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        if (m_bGewaehlt[slot])
            SetupSlot(slot);
    }
}

void AbzugTeilflaechen::SetFlaeche(const QString& text)
{
    // A blank general area is cleared without touching slots or cells, so areas copied from it
    // stay.
    if (text.trimmed().isEmpty()) {
        m_strFlaeche.clear();
        return;
    }
    const Eingabezahl gelesen = LeseFlaeche(text);
    if (!gelesen.Gelesen()) {
        // A refused text changes nothing else; slots and cells keep following the area remembered
        // in m_strFlaecheGezeigt.
        Verdecke(m_strFlaeche, m_strFlaecheGezeigt, text);
        return;
    }
    // A 0 leaves m_strFlaeche as it was, even when that is an earlier refused text.
    if (!gelesen.genau.IsPositiv())
        return;
    // Slot areas and cells are matched to vorher by exact text. Example: general area 120.00
    // becomes 150.00; a slot area or cell reading 120.00 follows, and one typed as 80.00 stays. If
    // the general area was blank, blank slot areas and blank cells of chosen slots take the new
    // one.
    const QString vorher = Gezeigt(m_strFlaeche, m_strFlaecheGezeigt);
    const QString neu = gelesen.genau.Text();
    m_strFlaeche = neu;
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        if (!m_bGewaehlt[slot])
            continue;
        if (m_strSlot[slot] == vorher)
            m_strSlot[slot] = neu;
        for (int zeile = 0; zeile < GetZeilenCount(); ++zeile) {
            if (HasZelle(zeile, slot) && GetZelle(zeile, slot) == vorher)
                SetZeilenText(zeile, slot, neu);
        }
    }
}

void AbzugTeilflaechen::SetSlotFlaeche(int slot, const QString& text)
{
    if (!IsAbzugSlot(slot) || !m_bGewaehlt[slot])
        return;
    const Eingabezahl gelesen = LeseFlaeche(text);
    // A blank or readable text goes on; any other text is kept for PruefeZahlen and changes
    // nothing else.
    if (!text.trimmed().isEmpty() && !gelesen.Gelesen()) {
        Verdecke(m_strSlot[slot], m_strSlotGezeigt[slot], text);
        return;
    }
    const QString vorher = Gezeigt(m_strSlot[slot], m_strSlotGezeigt[slot]);
    // A 0 makes neu empty, so the cells that showed the slot area are emptied too, and Pruefe then
    // reports them.
    const QString neu = gelesen.genau.IsPositiv() ? gelesen.genau.Text() : QString();
    m_strSlot[slot] = neu;
    for (int zeile = 0; zeile < GetZeilenCount(); ++zeile) {
        // Only this slot's cells follow; the general area and the other slots stay.
        if (HasZelle(zeile, slot) && GetZelle(zeile, slot) == vorher)
            SetZeilenText(zeile, slot, neu);
    }
}

bool AbzugTeilflaechen::SetZelle(int zeile, int slot, const QString& text)
{
    // A blank text never clears a cell here; cells are emptied only through the slot setters.
    if (!IsZelleEditierbar(zeile, slot) || text.trimmed().isEmpty())
        return false;
    const Eingabezahl gelesen = LeseFlaeche(text);
    // A readable 0 is refused, as it would count as missing in Pruefe.
    if (gelesen.Gelesen() && !gelesen.genau.IsPositiv())
        return false;
    // An unreadable text is stored as typed and returns true; PruefeZahlen refuses it later by the
    // cell's name.
    SetZeilenText(zeile, slot, gelesen.Gelesen() ? gelesen.genau.Text() : text);
    return true;
}

QString AbzugTeilflaechen::FeldName(const Feld& feld) const
{
    // Slot -1 names the general area, row -1 a slot area, and anything else a cell with its layer
    // and LfdNr.
    if (feld.slot < 0)
        return QString::fromUtf8("zug. Teilfläche");
    const QString schicht = QString::fromUtf8(kSlotNamen[feld.slot]);
    if (feld.zeile < 0)
        return QString::fromUtf8("zug. Teilfläche ") + schicht;
    return QString::fromUtf8("Teilfläche %1, LfdNr %2").arg(schicht, GetLfdNr(feld.zeile));
}

bool AbzugTeilflaechen::PruefeZahlen(Feld& feld) const
{
    // The name is only made for the text refused.
    const auto abgelehnt = [&](const Feld& f, const QString& text) {
        if (text.trimmed().isEmpty() || LeseFlaeche(text).Gelesen())
            return false;
        ShowMessage(LeseDezimal(text, FeldName(f), kFlaeche, 2).meldung, MsgIcon::Exclamation);
        feld = f;
        return true;
    };
    // The general area is checked first, then the slot areas, then the cells row by row.
    if (abgelehnt(Feld{}, m_strFlaeche))
        return false;
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        // Every slot is checked, chosen or not. An unchosen slot's area is only ever empty, so it
        // passes.
        if (abgelehnt({-1, slot}, m_strSlot[slot]))
            return false;
    }
    for (int zeile = 0; zeile < GetZeilenCount(); ++zeile) {
        for (int slot = 0; slot < kAbzugSlots; ++slot) {
            // Only cells that IsZelleEditierbar would allow are checked.
            if (m_bGewaehlt[slot] && HasZelle(zeile, slot) && abgelehnt({zeile, slot}, GetZelle(zeile, slot)))
                return false;
        }
    }
    return true;
}

AbzugTeilflaechen::Pruefung AbzugTeilflaechen::Pruefe(int& zeile, int& slot) const
{
    zeile = -1;
    slot = -1;
    // A surface course without single-value deduction may go on with no slot chosen, matching the
    // case where Open skips the page.
    if (!IsAnyGewaehlt() && !m_a.m_Bauleistung.IsDeckschichtOhneEinzelabzug())
        return Pruefung::KeineSchicht;
    for (int z = 0; z < GetZeilenCount(); ++z) {
        for (int s = 0; s < kAbzugSlots; ++s) {
            if (m_bGewaehlt[s] && HasZelle(z, s) && Leer(GetZelle(z, s))) {
                zeile = z;
                slot = s;
                return Pruefung::FlaecheFehlt;
            }
        }
    }
    return Pruefung::Ok;
}

bool AbzugTeilflaechen::Speichern()
{
    Feld abgelehnt;
    // Nothing is written when a text is refused; the refused field is not used here, only the
    // message is shown.
    if (!PruefeZahlen(abgelehnt))
        return false;
    CAbzugsberechnung& abzug = m_a.m_Abzug;
    // The general area goes to Teilflaeche_GesamtesLos and the combined slot to
    // Teilflaeche_DeckePlusTS, the fields GespeicherteSlotFlaeche reads back.
    abzug.Teilflaeche_GesamtesLos = Spalte(m_strFlaeche);
    abzug.Teilflaeche_TS = Spalte(m_strSlot[kSlotTS]);
    abzug.Teilflaeche_BS = Spalte(m_strSlot[kSlotBS]);
    abzug.Teilflaeche_DS = Spalte(m_strSlot[kSlotDS]);
    abzug.Teilflaeche_Decke = Spalte(m_strSlot[kSlotDecke]);
    abzug.Teilflaeche_DeckePlusTS = Spalte(m_strSlot[kSlotGesamt]);
    abzug.Teilflaeche_TS2 = Spalte(m_strSlot[kSlotTS2]);
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        abzug.m_bEinzel[slot] = m_bGewaehlt[slot];
        // The count is clamped to 0..32767 before the int16_t cast, so a large or negative parse
        // cannot wrap.
        abzug.m_nAnzahl[slot] = static_cast<int16_t>(
            std::clamp(ParseLeadingInt(m_strAnzahl[slot]), 0, 32767));
    }
    abzug.Teilflaeche_berechnen = m_bErrechnet;
    const int32_t bauleistungId = m_a.m_Bauleistung.Bauleistung_ID;
    // Each step returns false as soon as a write fails, so no later write is attempted;
    // StoreAbzugTogether receives that result.
    return StoreAbzugTogether(m_db, [&] {
        if (!m_db.UpdateAbzugsberechnung(abzug))
            return false;
        if (IsAnyGewaehlt()) {
            for (int slot = 0; slot < kAbzugSlots; ++slot) {
                // Only possible slots overwrite the defaults; a slot the work item lacks keeps its
                // earlier default.
                if (m_bMoeglich[slot])
                    m_db.m_bEinzel[slot] = m_bGewaehlt[slot];
            }
            if (!m_db.WriteStandard())
                return false;
        }
        std::vector<CDb::PunktFlaechen> punkte;
        punkte.reserve(static_cast<size_t>(GetZeilenCount()));
        for (int z = 0; z < GetZeilenCount(); ++z) {
            const CAbrechnungszeile& zeile = m_zeilen.GetDeductionZeile(z);
            // The point is keyed by its LfdNr parsed to float, the same key AbzugZeilen::Build
            // uses to look up each point's areas.
            CDb::PunktFlaechen punkt{static_cast<float>(ParseLeadingDouble(zeile.m_strLfdNr)), {}};
            for (int slot = 0; slot < kAbzugSlots; ++slot)
                punkt.flaechen[slot] = Spalte(zeile.m_strTeilflaeche[slot]);
            punkte.push_back(punkt);
        }
        if (!m_db.UpdateMesspunktFlaechen(bauleistungId, punkte))
            return false;
        return true;
    });
}
