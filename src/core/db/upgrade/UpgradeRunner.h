#pragma once
// Brings a database of schema version 1.0 to 3.9 up to 4.0: every structure
// step from the stored version up, then every data step, then the version
// row, all in one transaction. A failure anywhere, also a structure step that
// cannot change the schema because its change is there already, rolls
// everything back, so the file is either fully converted or exactly as it
// was. A file that has the current schema under an older version row only
// gets its version row corrected.

#include <QDateTime>
#include <QString>

class DaoDatabase;
class UpgradeUi;
class UpgradeSteps;

class UpgradeRunner
{
public:
    UpgradeRunner(DaoDatabase& db, UpgradeUi& ui)
        : m_db(db)
        , m_ui(ui)
    {
    }

    // True when the upgrade was completed and stored. On failure the step's
    // messages and "Update fehlgeschlagen!" have been shown and nothing of
    // the run is left in the file.
    bool Run(int storedNumber);

private:
    bool RunStructurePass(UpgradeSteps& steps, int storedNumber);
    bool RunDataPass(UpgradeSteps& steps, int storedNumber);
    bool WriteVersionRow();

    DaoDatabase& m_db;
    UpgradeUi& m_ui;
    // What the data pass set for the version row; the zero date until a
    // step sets one.
    QString m_versNr;
    QDateTime m_datum;
};
