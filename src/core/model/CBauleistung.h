#pragma once
// A work item in memory: one layer package of a project over a station range
// with its regulations, target and billing thicknesses and options, plus the
// derived texts and tests the views, evaluation and reports need. Names of
// the rows its ids point to are read through the database object.

#include "core/model/BauleistungData.h"
#include "core/model/Dezimal.h"

#include <QString>

class CAG;
class CAN;
class CDb;
class CGeraetetyp;

class CBauleistung : public Bauleistung_Data
{
public:
    // Layer selectors of the target and billing thickness texts.
    enum Schicht { DS = 0, Abi2 = 1, BS = 2, TS1 = 3, TS2 = 4, FS = 5 };

    // Special evaluations (SpAuswertung).
    static constexpr int kSpSH = 1;
    static constexpr int kSpLSA = 2;
    static constexpr int kSpAutobahnGmbH = 3;

    // The digits the target thickness and texture depth fields keep.
    static constexpr int kSollStellen = 1;
    static constexpr int kRautiefeStellen = 1;

    // Flags bits.
    static constexpr int kFlagZweistufig = 8;
    static constexpr int kFlagAbsteigend = 16;

    // Row ids -1 (new), no layers, plus notation and automatic calculation.
    CBauleistung();

    bool IsSH() const { return SpAuswertung == kSpSH; }
    bool IsLSA() const { return SpAuswertung == kSpLSA; }
    bool IsAutobahnGmbH() const { return SpAuswertung == kSpAutobahnGmbH; }

    bool TestFlags(int mask) const { return (Flags & mask) != 0; }
    void SetFlags(int mask, bool on);
    bool IsFlag8() const { return TestFlags(kFlagZweistufig); }
    bool IsFlag16() const { return TestFlags(kFlagAbsteigend); }
    void SetFlag16(bool on) { SetFlags(kFlagAbsteigend, on); }

    bool HasDeckschicht() const { return Deckschicht_ID != 0; }
    bool HasBinderschicht() const { return Binderschicht_ID != 0; }
    bool HasTragschicht1() const { return Tragschicht_ID != 0; }
    bool HasTragschicht2() const { return Tragschicht2_ID != 0; }
    bool HasFundschicht() const { return Fundschicht_ID != 0; }

    // Surface kinds "DSK", "DSH", "DSH-V" and "RF" get no single-value
    // deduction of the surface course.
    bool IsDeckschichtOhneEinzelabzug() const;
    // Porous-asphalt surface course.
    bool IsPA() const;
    // No binder course, surface course or foundation layer.
    bool IsNurTragschicht() const;
    // Base course 2 is the only layer.
    bool IsNurTragschicht2() const;

    QString GetFundschichtText() const;
    QString GetSchichtName1() const;
    QString GetSchichtName2() const;
    QString GetTragschichtName1() const;
    QString GetTragschichtName2() const;
    int GetTragschicht1Typ() const;
    int GetTragschicht2Typ() const;
    QString GetTragschicht1Name(int& kind) const;
    QString GetTragschicht2Name(int& kind) const;
    QString GetTragschicht1Material() const;
    QString GetTragschicht2Material() const;
    QString GetBinderschichtName() const;
    QString GetDeckschichtName() const;

    // A stored target thickness as the figure its field shows (one decimal,
    // GespeicherteZahl): what every text, sum, limit and mark of a target
    // is made of; a stored 4.45 is 4.5. 0 or less is no target.
    static Dezimal Soll(float stored);
    // The texture depth (mm) as the figure its field shows.
    Dezimal GetRautiefe() const;

    // Target thickness as its figure with one decimal; empty when that is 0
    // or the layer is absent (Abi2 has no layer test). Another selector
    // counts as DS.
    QString GetSollText(int schicht) const;
    QString GetSollTextDS() const { return GetSollText(DS); }
    QString GetSollTextAbi2() const { return GetSollText(Abi2); }
    QString GetSollTextBS() const { return GetSollText(BS); }
    QString GetSollTextTS1() const { return GetSollText(TS1); }
    QString GetSollTextTS2() const { return GetSollText(TS2); }
    QString GetSollTextFS() const { return GetSollText(FS); }
    // Binder plus surface course, the sum of the figures, when there is a
    // binder target: 4.45 and 3.45 stored are 4.5 + 3.5 = 8.0.
    QString GetSollTextDecke() const;
    // Base courses, binder and surface course; empty without a base target.
    QString GetSollGesamt() const;

    // Billing thickness "%.2f"; empty when 0. Another selector counts as DS.
    QString GetADText(int schicht) const;
    QString GetADDeckschichtText() const { return GetADText(DS); }
    QString GetADAbi2Text() const { return GetADText(Abi2); }
    QString GetADAbi1Text() const { return GetADText(BS); }
    QString GetADTragschichtText() const { return GetADText(TS1); }
    QString GetADTragschicht2Text() const { return GetADText(TS2); }
    QString GetADFundschichtText() const { return GetADText(FS); }

    // Names of the rows the ids point to; the empty text when not found.
    QString GetTPDText(CDb& db) const;
    QString GetQSNrText(CDb& db) const;
    QString GetLZAText(CDb& db) const;
    QString GetMessmethodeName(CDb& db) const;
    QString GetGegenpolName(CDb& db) const;
    // The device row; its three identifying texts emptied when not found.
    void GetGeraetetyp(CDb& db, CGeraetetyp& geraet) const;
    // Client and contractor; no id gives an empty record and true, false
    // only on a database error.
    bool GetAG(CDb& db, CAG& ag) const;
    bool GetAN(CDb& db, CAN& an) const;
    // The ZTV Asphalt row is a built-in "ZTV Asphalt" regulation.
    bool GetZTVAValue(CDb& db) const;

    // A station (km) in the work item's notation: "%d" with profile numbers,
    // else three decimals as "12 + 034" (plus notation) or "12,034".
    QString FormatStation(float station) const;
    // The same for a work item's two switches given apart (lists whose owner
    // hands them over).
    static QString FormatStation(float station, bool profilNr, bool plusNotation);
    // The start and the end a range needs to hold `station` as the station
    // fields show and read it: with profile numbers the whole number at or
    // below (start) or at or above (end), else the station itself.
    float RangeStartFor(float station) const;
    float RangeEndFor(float station) const;
    // Rewrites a typed station in the work item's notation.
    void NormalizeStationText(QString& text) const;
    // The caption of the special evaluation after `base`; the Autobahn GmbH
    // caption only with `withAutobahn`; the empty text without one.
    QString AppendSpecialCaption(const QString& base, bool withAutobahn) const;
    // Evaluation variant from the present layers and base-course kinds.
    int GetVariant() const;

private:
    static QString TragschichtName(int kind, bool withNumber, const char* number);
    int StationTextType() const;
};
