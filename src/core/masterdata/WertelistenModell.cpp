#include "core/masterdata/WertelistenModell.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/model/LeererName.h"
#include "core/model/StringHelpers.h"
#include "core/model/Windows1252.h"
#include "core/platform/DaoException.h"
#include "core/platform/MessageBox.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr int kMaxId = 32767; // ids are 16-bit

void Refuse(const QString& text)
{
    if (!text.isEmpty())
        ShowMessage(text, MsgIcon::Exclamation);
}

bool AskDelete()
{
    return ShowMessage(QStringLiteral("Wollen Sie den Datensatz wirklich löschen?\n"),
                       MsgIcon::Question, MsgButtons::YesNoCancel)
           == MsgAnswer::Yes;
}

} // namespace

WertelistenModell::WertelistenModell(CDb& db, WertelistenTabelle tabelle)
    : m_db(db), m_tabelle(std::move(tabelle))
{
}

bool WertelistenModell::LoadFromDb()
{
    try {
        m_zeilen = m_tabelle.Lesen(m_db, true);
        m_verweise = m_tabelle.Verweise(m_db);
    } catch (const DaoException& error) {
        ShowDaoError(error);
        m_zeilen.clear();
        return false;
    }
    m_geladen.clear();
    for (const WerteZeile& zeile : m_zeilen)
        m_geladen.emplace(zeile.id, zeile);
    m_eingebaut = m_tabelle.EingebauteIds(m_zeilen);
    m_nPlatzhalter = -1;
    ShowFirst();
    return true;
}

bool WertelistenModell::IsNewSlot() const
{
    return m_tabelle.stil == EditorStil::NeuePosition
           && m_nCurrent == static_cast<int>(m_zeilen.size());
}

const WerteZeile* WertelistenModell::CurrentRow() const
{
    if (m_nCurrent < 0 || m_nCurrent > GetLastIndex())
        return nullptr;
    return &m_zeilen[static_cast<size_t>(m_nCurrent)];
}

bool WertelistenModell::IstEingebaut(const WerteZeile& zeile) const
{
    // A new row may take the id of a deleted one, never that of a built-in
    // row, which cannot be deleted.
    return m_eingebaut.count(zeile.id) > 0;
}

bool WertelistenModell::IsPlatzhalter(const WerteZeile& zeile) const
{
    return m_nPlatzhalter >= 0 && zeile.id == m_nPlatzhalter;
}

// ---- showing rows ----

void WertelistenModell::ShowFirst()
{
    m_anzeige.clear();
    m_abgelehnt.clear();
    if (m_tabelle.stil == EditorStil::Zeilenanhang) {
        // These editors always open on a row.
        if (m_zeilen.empty())
            AddPlatzhalter();
        m_nCurrent = m_zeilen.empty() ? -1 : 0;
        ShowCurrent();
    } else if (m_zeilen.empty()) {
        m_nCurrent = -1;
        EnterNewSlot();
    } else {
        m_nCurrent = 0;
        ShowCurrent();
    }
    UpdateZustand();
}

void WertelistenModell::ShowCurrent()
{
    if (const WerteZeile* zeile = CurrentRow())
        m_anzeige = AnzeigeFuer(*zeile);
    else if (!IsNewSlot())
        m_anzeige = QStringList(static_cast<int>(m_tabelle.felder.size()), QString());
    // A refused number or text stays as typed until it is corrected.
    for (const auto& [feld, text] : m_abgelehnt)
        m_anzeige[feld] = text;
}

QStringList WertelistenModell::AnzeigeFuer(const WerteZeile& zeile) const
{
    QStringList texte;
    const int anzahl = static_cast<int>(m_tabelle.felder.size());
    for (int f = 0; f < anzahl; ++f) {
        if (f < m_tabelle.anzahlTexte)
            texte << zeile.texte.value(f);
        else
            texte << FormatWert(zeile.werte[static_cast<size_t>(f - m_tabelle.anzahlTexte)]);
    }
    // A constant belongs to its layer column and is shown only with it.
    for (int f = 0; f < anzahl; ++f) {
        const int mit = m_tabelle.felder[static_cast<size_t>(f)].nurMitFeld;
        if (mit >= 0 && texte[mit].isEmpty())
            texte[f].clear();
    }
    return texte;
}

QStringList WertelistenModell::AnzeigeNeu() const
{
    QStringList texte;
    const int anzahl = static_cast<int>(m_tabelle.felder.size());
    for (int f = 0; f < anzahl; ++f) {
        const WertelistenFeld& feld = m_tabelle.felder[static_cast<size_t>(f)];
        if (feld.bleibtInNeu)
            texte << m_anzeige.value(f);
        else
            texte << QString();
    }
    return texte;
}

void WertelistenModell::EnterNewSlot()
{
    m_anzeige = AnzeigeNeu();
    m_nCurrent = static_cast<int>(m_zeilen.size());
}

bool WertelistenModell::AddNew()
{
    const int id = GetFreeId();
    if (id < 0)
        return false;
    WerteZeile zeile;
    zeile.id = id;
    for (int f = 0; f < m_tabelle.anzahlTexte; ++f)
        zeile.texte << QString();
    m_zeilen.push_back(std::move(zeile));
    m_nCurrent = GetLastIndex();
    ShowCurrent();
    return true;
}

void WertelistenModell::AddPlatzhalter()
{
    if (AddNew())
        m_nPlatzhalter = m_zeilen.back().id;
}

bool WertelistenModell::Used(int32_t id, Verwendung& verwendung) const
{
    try {
        if (std::optional<Verwendung> found = m_tabelle.FindeVerwendung(m_db, id)) {
            verwendung = *found;
            return true;
        }
        return false;
    } catch (const DaoException& error) {
        // A use that cannot be looked up counts as a use: nothing referenced
        // may go, and the failure has been shown.
        ShowDaoError(error);
        verwendung = Verwendung();
        return true;
    }
}

void WertelistenModell::UpdateZustand()
{
    Steuerzustand z;
    const int letzter = GetLastIndex();
    z.erster = z.voriger = m_nCurrent > 0;
    z.naechster = z.letzter = m_nCurrent >= 0 && m_nCurrent < letzter;
    const WerteZeile* zeile = CurrentRow();
    const bool eingebaut = zeile && IstEingebaut(*zeile);
    m_bVerwendet = false;
    if (zeile && m_tabelle.zeigtVerwendung) {
        Verwendung v;
        m_bVerwendet = Used(zeile->id, v);
        z.verwendungLabel = v.label;
        z.verwendungText = v.text;
    }
    z.loeschen = zeile && !eingebaut && !m_bVerwendet;
    const FeldModus eingebautModus = m_tabelle.eingebaut == Eingebaut::NichtEigene
                                         ? FeldModus::NurLesen
                                         : FeldModus::Gesperrt;
    for (const WertelistenFeld& feld : m_tabelle.felder) {
        if (!zeile && !IsNewSlot())
            z.felder.push_back(FeldModus::Gesperrt);
        else if (feld.immerNurLesen)
            z.felder.push_back(FeldModus::NurLesen);
        else if (eingebaut)
            z.felder.push_back(eingebautModus);
        else if (m_bVerwendet && feld.sperrtBeiVerwendung)
            z.felder.push_back(FeldModus::Gesperrt);
        else
            z.felder.push_back(FeldModus::Bearbeitbar);
    }
    m_zustand = std::move(z);
}

// ---- committing ----

void WertelistenModell::Commit(const QStringList& eingaben)
{
    QStringList felder = eingaben;
    while (felder.size() < m_anzeige.size())
        felder << m_anzeige[felder.size()];
    if (m_nCurrent >= 0 && m_nCurrent <= GetLastIndex()) {
        TakeIntoRow(m_zeilen[static_cast<size_t>(m_nCurrent)], felder);
        ShowCurrent();
    } else if (IsNewSlot()) {
        if (m_tabelle.schema)
            felder[0] = NormalizeSchema(felder[0]);
        if (AppendFromNewSlot(felder)) {
            // The slot is a row now, which Delete may take back: a row the
            // editor refuses to leave must not be one it cannot remove.
            ShowCurrent();
            UpdateZustand();
        }
        else
            m_anzeige = felder;
    }
}

void WertelistenModell::TakeIntoRow(WerteZeile& zeile, const QStringList& felder)
{
    if (IstEingebaut(zeile))
        return;
    WerteZeile neu = zeile;
    bool texteGeaendert = false;
    bool werteGeaendert = false;
    const int anzahl = static_cast<int>(m_tabelle.felder.size());
    for (int f = 0; f < anzahl && f < m_anzeige.size(); ++f) {
        const WertelistenFeld& feld = m_tabelle.felder[static_cast<size_t>(f)];
        // An untouched field keeps the row's value: a number shown with one
        // decimal is not rounded by leaving its field.
        if (felder[f] == m_anzeige[f] || feld.immerNurLesen
            || (m_bVerwendet && feld.sperrtBeiVerwendung))
            continue;
        if (f < m_tabelle.anzahlTexte) {
            if (!TakeRefusal(f, felder[f], Schreibbar(felder[f])))
                continue;
            const QString text = TypedText(f, felder[f]);
            texteGeaendert |= text != neu.texte[f];
            neu.texte[f] = text;
        } else {
            const Eingabezahl gelesen = LeseWert(feld, felder[f]);
            if (!TakeRefusal(f, felder[f], gelesen.Gelesen()))
                continue;
            float& wert = neu.werte[static_cast<size_t>(f - m_tabelle.anzahlTexte)];
            const auto zahl = static_cast<float>(gelesen.wert);
            // The figure the field showed, typed again, changes nothing.
            if (GleicherWert(zahl, wert))
                continue;
            werteGeaendert = true;
            wert = zahl;
        }
    }
    if (m_tabelle.schema && texteGeaendert) {
        Verwendung v;
        if (Used(zeile.id, v) && !v.meldungAenderung.isEmpty()) {
            Refuse(v.meldungAenderung);
            return;
        }
    }
    // Changed limits are no longer those of the ZTV T row that went with them.
    if (werteGeaendert && m_tabelle.mitDefZtvt)
        neu.defZtvtId = -1;
    // Typed in, the row the editor appended itself is the user's.
    if ((texteGeaendert || werteGeaendert) && IsPlatzhalter(zeile))
        m_nPlatzhalter = -1;
    zeile = std::move(neu);
}

bool WertelistenModell::NeuGetippt(const QStringList& felder) const
{
    const int anzahl = static_cast<int>(m_tabelle.felder.size());
    for (int f = 0; f < anzahl; ++f) {
        if (m_tabelle.felder[static_cast<size_t>(f)].immerNurLesen)
            continue;
        if (f < m_tabelle.anzahlTexte ? !IstLeererName(TypedText(f, felder[f]))
                                      : felder[f] != m_anzeige.value(f))
            return true;
    }
    return false;
}

bool WertelistenModell::AppendFromNewSlot(const QStringList& felder)
{
    // An empty new slot adds nothing, also where a row may be a blank entry.
    // Anything else typed makes a row, which a missing name then refuses:
    // what the user typed is never dropped without a word.
    const int id = NeuGetippt(felder) ? GetFreeId() : -1;
    if (id < 0)
        return false;
    WerteZeile zeile;
    zeile.id = id;
    const int anzahl = static_cast<int>(m_tabelle.felder.size());
    for (int f = 0; f < anzahl; ++f) {
        const WertelistenFeld& feld = m_tabelle.felder[static_cast<size_t>(f)];
        if (f < m_tabelle.anzahlTexte) {
            zeile.texte << (TakeRefusal(f, felder[f], Schreibbar(felder[f])) ? TypedText(f, felder[f])
                                                                              : QString());
            continue;
        }
        // A constant holds its figure, as every row read from the table does.
        if (!feld.spalte) {
            zeile.werte.push_back(feld.konstante);
            continue;
        }
        const Eingabezahl gelesen = LeseWert(feld, felder[f]);
        zeile.werte.push_back(TakeRefusal(f, felder[f], gelesen.Gelesen())
                                  ? static_cast<float>(gelesen.wert)
                                  : 0.0f);
    }
    m_zeilen.push_back(std::move(zeile));
    return true;
}

QString WertelistenModell::TypedText(int feld, const QString& text) const
{
    if (m_tabelle.felder[static_cast<size_t>(feld)].leerText && IstLeerEintrag(text))
        return QString();
    return m_tabelle.schema ? NormalizeSchema(text) : text;
}

bool WertelistenModell::Schreibbar(const QString& text)
{
    return !FremdesZeichen(text).has_value();
}

bool WertelistenModell::TakeRefusal(int feld, const QString& text, bool gelesen)
{
    if (gelesen) {
        m_abgelehnt.erase(feld);
        return true;
    }
    m_abgelehnt[feld] = text;
    return false;
}

QString WertelistenModell::Ablehnung(int feld, const QString& text) const
{
    const WertelistenFeld& beschreibung = m_tabelle.felder[static_cast<size_t>(feld)];
    if (feld >= m_tabelle.anzahlTexte)
        return LeseWert(beschreibung, text).meldung;
    return FremdesZeichenMeldung(QString::fromUtf8(beschreibung.name), text);
}

// ---- validation and ids ----

bool WertelistenModell::Validate()
{
    m_nFehlerFeld = -1;
    const WerteZeile* zeile = CurrentRow();
    // Built-in rows are never changed, so they are never in the way.
    if (!zeile || IstEingebaut(*zeile))
        return true;
    if (!m_abgelehnt.empty()) {
        const auto& [feld, text] = *m_abgelehnt.begin();
        ShowMessage(Ablehnung(feld, text), MsgIcon::Exclamation);
        m_nFehlerFeld = feld;
        return false;
    }
    if (IsPlatzhalter(*zeile))
        return true;
    // A blank entry is a value of its own, not an empty field. A row as
    // loaded (the program's blank QA number, an older version's row) is
    // kept as it is until it is typed in: the user may step over it.
    const bool leerErlaubt = m_tabelle.felder[static_cast<size_t>(m_tabelle.pflichtFeld)].leerText;
    if (!leerErlaubt && IsGetippt(*zeile) && IstLeererName(zeile->texte.value(m_tabelle.pflichtFeld))) {
        ShowMessage(QString::fromUtf8(m_tabelle.leerMeldung), MsgIcon::Exclamation);
        m_nFehlerFeld = m_tabelle.pflichtFeld;
        return false;
    }
    if (IsDuplicate(*zeile)) {
        ShowMessage(QStringLiteral("Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"),
                    MsgIcon::Exclamation);
        const auto& felder = m_tabelle.felder;
        const auto unterscheidet = std::find_if(felder.begin(), felder.end(),
                                                [](const WertelistenFeld& f) { return f.vergleichen; });
        m_nFehlerFeld = static_cast<int>(unterscheidet - felder.begin());
        return false;
    }
    return true;
}

bool WertelistenModell::IsDuplicate(const WerteZeile& zeile) const
{
    if (m_tabelle.duplikatNurEigene && !zeile.eigeneDef)
        return false;
    const bool getippt = IsGetippt(zeile);
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        const WerteZeile& andere = m_zeilen[i];
        if (static_cast<int>(i) == m_nCurrent || (m_tabelle.duplikatNurEigene && !andere.eigeneDef))
            continue;
        // Two rows as loaded that show the same were kept apart by an older
        // version; a row typed back to its loaded text meets the one typed to it.
        if (ZeigtGleich(zeile, andere) && (getippt || IsGetippt(andere)))
            return true;
    }
    return false;
}

bool WertelistenModell::IsGetippt(const WerteZeile& zeile) const
{
    const auto geladen = m_geladen.find(zeile.id);
    return geladen == m_geladen.end() || !ZeigtGleich(zeile, geladen->second);
}

bool WertelistenModell::ZeigtGleich(const WerteZeile& a, const WerteZeile& b) const
{
    for (size_t f = 0; f < m_tabelle.felder.size(); ++f) {
        if (!m_tabelle.felder[f].vergleichen)
            continue;
        const int index = static_cast<int>(f);
        if (index < m_tabelle.anzahlTexte) {
            if (a.texte[index] != b.texte[index])
                return false;
        } else {
            const size_t wert = f - static_cast<size_t>(m_tabelle.anzahlTexte);
            if (!GleicherWert(a.werte[wert], b.werte[wert]))
                return false;
        }
    }
    return true;
}

int WertelistenModell::GetFreeId() const
{
    // An id stored data names, also one no row has, stays what it is: a new
    // row there would change what a work item, sheet or the defaults name,
    // and would be "in use" the moment it is made.
    std::vector<char> vergeben(kMaxId + 1, 0);
    const auto vergib = [&](int32_t id) {
        if (id >= 0 && id <= kMaxId)
            vergeben[static_cast<size_t>(id)] = 1;
    };
    for (const WerteZeile& zeile : m_zeilen)
        vergib(zeile.id);
    for (int32_t id : m_verweise)
        vergib(id);
    const auto frei = std::find(vergeben.begin(), vergeben.end(), 0);
    return frei == vergeben.end() ? -1 : static_cast<int>(frei - vergeben.begin());
}

// ---- moving ----

bool WertelistenModell::MoveTo(int index)
{
    if (!Validate())
        return false;
    if (index < 0 || index > GetLastIndex())
        return false;
    m_nCurrent = index;
    ShowCurrent();
    UpdateZustand();
    return true;
}

bool WertelistenModell::First()
{
    return MoveTo(0);
}

bool WertelistenModell::Prev()
{
    return MoveTo(m_nCurrent - 1);
}

bool WertelistenModell::Next()
{
    return MoveTo(m_nCurrent + 1);
}

bool WertelistenModell::Last()
{
    return MoveTo(GetLastIndex());
}

bool WertelistenModell::New()
{
    if (!Validate())
        return false;
    if (m_tabelle.stil == EditorStil::Zeilenanhang) {
        // "Neu" on the row the editor appended itself makes it the user's.
        const WerteZeile* zeile = CurrentRow();
        if (zeile && IsPlatzhalter(*zeile))
            m_nPlatzhalter = -1;
        else if (!AddNew())
            return false;
    } else {
        EnterNewSlot();
    }
    UpdateZustand();
    return true;
}

bool WertelistenModell::Delete()
{
    const WerteZeile* zeile = CurrentRow();
    if (!zeile || IstEingebaut(*zeile))
        return false;
    Verwendung v;
    if (m_tabelle.stil == EditorStil::Zeilenanhang) {
        if (Used(zeile->id, v)) {
            Refuse(v.meldung);
            return false;
        }
        if (!AskDelete())
            return false;
    } else {
        if (!AskDelete())
            return false;
        if (Used(zeile->id, v)) {
            Refuse(v.meldung);
            return false;
        }
    }
    // A new row that takes its id over is no longer the row loaded.
    m_geladen.erase(zeile->id);
    if (IsPlatzhalter(*zeile))
        m_nPlatzhalter = -1;
    m_zeilen.erase(m_zeilen.begin() + m_nCurrent);
    m_abgelehnt.clear();
    if (!m_zeilen.empty()) {
        m_nCurrent = std::min(m_nCurrent, GetLastIndex());
        ShowCurrent();
    } else {
        switch (m_tabelle.nachLetzterZeile) {
        case NachLetzterZeile::KeineZeile:
            m_nCurrent = -1;
            ShowCurrent();
            break;
        case NachLetzterZeile::NeueZeile:
            AddPlatzhalter();
            break;
        case NachLetzterZeile::NeuePosition:
            EnterNewSlot();
            break;
        }
    }
    UpdateZustand();
    return true;
}

// ---- write-back ----

bool WertelistenModell::SaveToDb()
{
    // A refused number or text is never written as what the row holds instead.
    if (!m_abgelehnt.empty()) {
        Validate();
        return false;
    }
    std::vector<int32_t> geloescht;
    if (!RunInTransaction(m_db, [&] { return WriteBack(geloescht); }))
        return false;
    ForgetDefaults(geloescht);
    return true;
}

bool WertelistenModell::WriteBack(std::vector<int32_t>& geloescht)
{
    geloescht.clear();
    const std::vector<WerteZeile> gespeichert = m_tabelle.Lesen(m_db, false);
    const std::set<int32_t> eingebauteIds = m_tabelle.EingebauteIds(gespeichert);
    std::unordered_map<int32_t, size_t> gehalten;
    gehalten.reserve(m_zeilen.size());
    // Held rows matched by a stored row, or never written (the untouched
    // row appended to an empty list).
    std::vector<char> vorhanden(m_zeilen.size(), 0);
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        if (IsPlatzhalter(m_zeilen[i]))
            vorhanden[i] = 1;
        else
            gehalten.emplace(m_zeilen[i].id, i);
    }

    for (const WerteZeile& zeile : gespeichert) {
        const auto it = gehalten.find(zeile.id);
        // Built-in rows are never written or deleted, whatever is held.
        const bool eingebaut = eingebauteIds.count(zeile.id) > 0;
        if (it == gehalten.end()) {
            if (eingebaut)
                continue;
            if (!m_tabelle.loeschen(m_db, zeile.id))
                return false;
            if (m_tabelle.standardSpalte) {
                // The defaults must not name a row that is gone.
                const QString spalte = QLatin1String(m_tabelle.standardSpalte);
                m_db.m_db.Execute(QStringLiteral("UPDATE Standard SET \"%1\" = -1 WHERE \"%1\" = ?")
                                      .arg(spalte),
                                  {zeile.id});
            }
            geloescht.push_back(zeile.id);
            continue;
        }
        vorhanden[it->second] = 1;
        if (eingebaut)
            continue;
        const WerteZeile form = m_tabelle.Speicherform(m_zeilen[it->second]);
        if (!m_tabelle.GleichGespeichert(zeile, form) && !m_tabelle.aendern(m_db, form))
            return false;
    }

    // New rows keep the ids they were given, which no stored data names.
    for (size_t i = 0; i < m_zeilen.size(); ++i)
        if (!vorhanden[i] && !m_tabelle.hinzufuegen(m_db, m_tabelle.Speicherform(m_zeilen[i])))
            return false;
    return true;
}

void WertelistenModell::ForgetDefaults(const std::vector<int32_t>& geloescht)
{
    if (!m_tabelle.standardFeld)
        return;
    int16_t& standard = m_db.m_Standard.*m_tabelle.standardFeld;
    for (int32_t id : geloescht)
        if (standard == id)
            standard = -1;
}
