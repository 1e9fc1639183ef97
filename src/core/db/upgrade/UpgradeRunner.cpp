/*
 * Runs one upgrade inside a single transaction. It keeps the version and date that the data pass
 * reached, for the final write of the version row. Run either only rewrites the version row or
 * runs the full chain. The chain calls the structure pass, the data pass, the schema check and
 * WriteVersionRow in that order. The && stops at the first false, so nothing after a failed step
 * runs, and Commit is reached only when all four return true.
 */
#include "core/db/upgrade/UpgradeRunner.h"

#include "core/db/tables/CTable_Version.h"
#include "core/db/upgrade/BuiltInRows.h"
#include "core/db/upgrade/UpgradeLadder.h"
#include "core/db/upgrade/UpgradeSchemaCheck.h"
#include "core/db/upgrade/UpgradeSteps.h"
#include "core/db/upgrade/UpgradeUi.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoTransaction.h"
#include "core/platform/MessageBox.h"

bool UpgradeRunner::Run(int storedNumber)
{
    UpgradeUiRun uiRun(m_ui);
    bool done = false;
    try {
        DaoTransaction transaction(m_db);
        // Compares the file with a freshly built current schema; an empty result means every
        // column is already there with its type.
        if (UpgradeSchemaCheck(m_db).MissingColumns().isEmpty()) {
            // Only the version row is behind the schema: the steps would
            // convert data of the current version a second time.
            m_versNr = QLatin1String(BuiltInRows::kCurrentVersion);
            m_datum = BuiltInRows::VersionDate(BuiltInRows::kCurrentVersionDay, BuiltInRows::kCurrentVersionMonth,
                                               BuiltInRows::kCurrentVersionYear);
            done = WriteVersionRow();
        } else {
            UpgradeSteps steps(m_db);
            done = RunStructurePass(steps, storedNumber) && RunDataPass(steps, storedNumber)
                   && UpgradeSchemaCheck(m_db).Complete() && WriteVersionRow();
        }
        if (done)
            transaction.Commit();
    } catch (const DaoException& e) {
        ShowDaoError(e);
        done = false;
    }
    if (!done)
        ShowMessage(QStringLiteral("Update fehlgeschlagen!"), MsgIcon::Exclamation);
    return done;
}

bool UpgradeRunner::RunStructurePass(UpgradeSteps& steps, int storedNumber)
{
    const auto rungs = UpgradeLadderRungs();
    for (size_t i = FirstStructureRung(storedNumber); i < rungs.size(); ++i) {
        const UpgradeRung& rung = rungs[i];
        if (rung.structure && !rung.structure(steps))
            return false;
    }
    return true;
}

bool UpgradeRunner::RunDataPass(UpgradeSteps& steps, int storedNumber)
{
    const auto rungs = UpgradeLadderRungs();
    m_versNr.clear();
    // Cleared first, so a run that enters at a rung without setsVersion (stored 10 to 14) keeps no
    // number until the 1.7 rung sets one.
    m_datum = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    for (size_t i = FirstDataRung(storedNumber); i < rungs.size(); ++i) {
        const UpgradeRung& rung = rungs[i];
        // Progress is shown for every rung, including one that has no data step.
        m_ui.ShowProgress(ProgressText(rung));
        if (rung.data && !rung.data(steps))
            return false;
        if (rung.setsVersion) {
            m_versNr = QLatin1String(rung.version);
            m_datum = RungDate(rung);
        }
    }
    return true;
}

bool UpgradeRunner::WriteVersionRow()
{
    CTable_Version version(m_db);
    version.Open();
    version.MoveFirst();
    // Only the first row is written; an empty table or a recordset that cannot be updated fails
    // the run.
    if (version.IsEOF() || !version.CanUpdate()) {
        ShowMessage(QStringLiteral("Version konnte nicht aktualisiert werden!"),
                    MsgIcon::Exclamation);
        return false;
    }
    version.Edit();
    // An empty number leaves the stored VersNr as it is; the date is written in every case.
    if (!m_versNr.isEmpty())
        version.VersNr = m_versNr;
    version.Datum = m_datum;
    version.Update();
    return true;
}
