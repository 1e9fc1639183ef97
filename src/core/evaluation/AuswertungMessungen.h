#pragma once
// The measurements of a work item as the evaluation reads them: sheet by
// sheet in id order and by running number within a sheet, each with the
// station and position of its measuring point and the layer thicknesses
// its sheet's masks give. Only the columns the evaluation shows are read,
// and nothing is held beyond the measurement being read, so the evaluation
// builds its rows straight from the database.

#include "core/model/PositionTexte.h"
#include "core/platform/DaoStatement.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class CBauleistung;
class CDb;

struct AuswertungMessung
{
    int32_t aufmassblattID = -1;
    float lfdNr = 0.0f;
    float station = 0.0f; // km; 0 without a point row
    QString lza;          // one text shared by every point at the same position
    QString bemerkung;    // remark of the measurement
    // Layer thicknesses in cm under the sheet's masks (the surface course
    // capped as the work item's special evaluation caps it); -1 missing,
    // 0 not measured.
    float deckschicht = 0.0f;
    bool gekappt = false;
    float binderschicht = 0.0f;
    float tragschicht1 = 0.0f;
    float tragschicht2 = 0.0f;
    float fundationsschicht = 0.0f;
    // Hoehe3, HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5.
    std::array<double, 5> hoehe{};
    int32_t lageZurAchse = 0;
};

class AuswertungMessungen
{
public:
    AuswertungMessungen(CDb& db, const CBauleistung& bauleistung);

    // How many rows to reserve for the measurements Lesen passes on: the
    // table's highest row number, which bounds them without reading them
    // while the numbers count up from 1 as the database gives them; their
    // exact number when that bound is out of reach. A reservation beyond the
    // rows costs address space only: the rows' large block takes memory as
    // it is written. Throws DaoException.
    int Reservierung();
    // Passes each measurement to `messung`, in the order above. Throws
    // DaoException; the measurements read before a failure were passed on.
    void Lesen(const std::function<void(const AuswertungMessung&)>& messung);

private:
    // The number of measurements Lesen passes on.
    int Anzahl();
    // Station and position of the measurement the Messung query stands on,
    // whose running number read as a number is `lfdNr`.
    void LesePunkt(const DaoStatement& messung, double lfdNr, AuswertungMessung& m);
    // The point of a running number, found by walking the work item's
    // points in running-number order along with the sheet's measurements:
    // most are one step on, instead of a search of their own. False when
    // the work item has no point of that number.
    bool FindePunkt(double lfdNr);
    void SuchePunkt(double ab);
    void NaechsterPunkt();

    CDb& m_db;
    const CBauleistung& m_Bauleistung;
    DaoStatement m_punkte;       // the points from a running number on
    DaoStatement m_punktZuZeile; // the point of one measurement row, by a join (on first use)
    bool m_bPunkteGesucht = false;
    bool m_bPunkt = false; // m_punkte stands on a point numbered by a number
    double m_dPunktLfdNr = 0.0;
    double m_dGesucht = 0.0; // the number asked for last
    // The texts of the positions, shared with the points before at the same
    // one: a work item uses a handful; one with more reads the rest as they
    // come.
    PositionTexte m_Positionen{64};
};
