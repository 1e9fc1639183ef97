#pragma once
// The evaluation of one work item, or of one billing area of it, against
// the regulations the work item names: the header naming them, target
// thicknesses and limits per layer column, the rows with their marks, and
// sums, means, counts and the station range of the selected rows.

#include "core/evaluation/CAuswertungszeile.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CBauleistung.h"

#include <QString>

#include <array>
#include <cstdint>

class CAusgleich;
class CDb;
struct AuswertungMessung;
class CZTVA;
class CZTVT;

// The texts of one layer column as the reports take them.
struct CAuswSpalte
{
    QString m_strSD;
    QString m_strAnforderung;
    QString m_strGrenzEinzel;
    QString m_strSumme;
    QString m_strMittel;
    QString m_strAbrDicke;
    QString m_strAnforderung2;
    QString m_strGrenzMittel;
    int m_bSlotAktiv = 0; // 0 when the column has no deduction slot
};

class CAuswertung
{
public:
    using Texte = std::array<QString, kAuswSpalten>;

    CAuswZeilenListe m_Zeilen;
    CDb* m_pDb = nullptr;
    CBauleistung m_Bauleistung;
    CAbzugsberechnung m_Abzug;
    int16_t m_nAbrBerID = -1; // billing area evaluated; -1 = the whole work item
    int m_nVariante = 0;
    QString m_strVorschriften;
    Texte m_strAnforderung;
    Texte m_strSumme;
    Texte m_strMittel;
    Texte m_strSD; // empty = column not evaluated
    Texte m_strGrenzEinzel;
    Texte m_strAbrDicke;
    Texte m_strGrenzMittel;
    Texte m_strAnforderung2;
    std::array<int, 6> m_bSlotAktiv{}; // per deduction slot
    QString m_strBereich;
    QString m_strLaenge;
    int m_nMesszeilen = 0;
    int m_nStationsTyp = 0; // CKonvert number type of the row stations
    QString m_strOrt;
    QString m_strDatum; // empty where no date was entered
    int m_nErsteZeile = 0;
    int m_nLetzteZeile = -1;
    // Values in the range, by deduction slot (entries 0..5), then the
    // foundation layer; entry 7 stays 0.
    std::array<int, kAuswSpalten> m_nAnzahl{};

    CAuswertung();
    virtual ~CAuswertung() = default;

    void Reset();
    // Evaluates the current work item of `db` over all its rows.
    void Calculate(CDb& db);

    // Column texts by code: 0 base course 1, 1 base course 2, 2 binder,
    // 3 surface course, 4 foundation, 5 binder plus surface, 6 total.
    void GetLayerStrings(int code, CAuswSpalte& spalte) const;
    // Type codes of the deduction report: 1..5 -> codes 1, 2, 3, 5, 6; else 0.
    void GetLayerStringsByType(int type, CAuswSpalte& spalte) const;
    // Type codes of the evaluation report: 0 -> 4, 2..6 -> 1, 2, 3, 5, 6; else 0.
    void GetLayerStringsByType2(int type, CAuswSpalte& spalte) const;

    void BuildRows();
    // Selects rows first..last and recomputes sums, means, counts, the
    // station range and its length, and the number of measurement rows.
    void SelectRange(int first, int last);
    void ClearRows() { m_Zeilen.clear(); }
    int GetRowCount() const { return static_cast<int>(m_Zeilen.size()); }
    // From row i backwards, the first measurement row whose station is not
    // the ditto mark; i when there is none.
    int FindLastMeasuredRow(int i) const;
    QString FormatStation(float station) const;
    // Measurement rows of the evaluated range with a value in the column of
    // the deduction slot.
    int CountFilled(int slot) const;
    // Variants 4 and 11 evaluate surface and binder course together, so the
    // reports head the total column "Decke +" and give "Decke" the formula 6+7.
    bool IsBinderDeckVariant() const { return m_nVariante == 4 || m_nVariante == 11; }

    // Fills the compensation from the means and targets and writes the
    // billing thicknesses back into m_strAbrDicke.
    void ComputeAusgleich(CAusgleich& ausgleich);
    // Takes the billing thicknesses of the compensation dialog into
    // m_strAbrDicke for the deduction: the layers of the work item, binder
    // plus surface course and the total; texts of other columns stay.
    void SetAbrDicken(const CAusgleich& ausgleich);
    // The place and the date (seconds since 1970, 0 = none, printed as
    // nothing) printed under the evaluation.
    void SetOrtDatum(const QString& ort, qint64 datum);

private:
    // What every row is built with, read once per evaluation: the single-
    // value limits, the texture depth taken off the surface course (in
    // thousandths of a centimetre) and the layers the work item has.
    struct ZeilenRegeln
    {
        std::array<Einzelgrenze, kAuswSpalten> grenze;
        int64_t rautiefe = 0;
        struct
        {
            bool tragschicht1 = false;
            bool tragschicht2 = false;
            bool binderschicht = false;
            bool deckschicht = false;
        } hat;
    };

    void BuildHeader(const CZTVA& ztva, const CZTVT& ztvt);
    void ReadTargets();
    void ComputeLimits(const CZTVA& ztva, const CZTVT& ztvt);
    void SetLimit(int col, const QString& text1, const Dezimal& limit1, const QString& text2,
                  const Dezimal& limit2);
    ZeilenRegeln MakeZeilenRegeln() const;
    // The comment rows of the objects reached at the measurement's station
    // and the measurement's row, unless an object without measurements
    // covers it or it is an inserted point.
    void AddRows(const AuswertungMessung& punkt, const ZeilenRegeln& regeln, float& previousStation,
                 int& objektPosition);
    void ApplyFivePercentRule();
    void ComputeSums();
    void ComputeRange();
};

// The mean of `anzahl` values whose exact sum is `summe`, rounded half up to
// two decimals: 5690.40 / 301 = 18.9049834 gives "18.90", 16.50 / 4 "4.13".
QString FormatMittel(const Dezimal& summe, int anzahl);
