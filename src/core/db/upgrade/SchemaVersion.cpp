/*
 * Decides what to do with a database from the VersNr of its version table. It does nothing when
 * the number matches kCurrentVersionNumber. It shows a conflict message when the number is outside
 * the supported range. Otherwise it runs an upgrade through UpgradeRunner once the user agrees.
 */
#include "core/db/upgrade/SchemaVersion.h"

#include "core/db/tables/CTable_Version.h"
#include "core/db/upgrade/UpgradeRunner.h"
#include "core/db/upgrade/UpgradeUi.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/MessageBox.h"

#include <optional>

namespace {

// Shown both for databases older than kOldestVersionNumber and for ones newer than this program.
const QString kConflict = QStringLiteral("VERSIONSKONFLIKT !!!\n"
                                         "\n"
                                         "Die Versionen von Datenbank und Programm passen\n"
                                         "nicht zueinander.\n"
                                         "\n"
                                         "Wenden sie sich bitte an den Kundendienst, um die\n"
                                         "aktuelle Programmversion zu erhalten.\n");

// VersNr of the first row; nothing when the table has no row.
std::optional<QString> StoredVersion(DaoDatabase& db)
{
    CTable_Version version(db);
    version.Open();
    version.MoveFirst();
    if (version.IsEOF())
        return std::nullopt;
    return version.VersNr;
}

} // namespace

int VersionNumber(const QString& versNr)
{
    // Dots are removed before LocaleAtoi reads the digits, so "4.0" is read from "40" and "1.7"
    // from "17".
    QString digits = versNr;
    digits.remove(u'.');
    return LocaleAtoi(digits);
}

SchemaCheck CheckSchema(DaoDatabase& db, UpgradeUi& ui)
{
    int number = 0;
    try {
        const std::optional<QString> stored = StoredVersion(db);
        if (!stored) {
            ShowMessage(QStringLiteral("Versions-Informationen konnten nicht gelesen werden!"),
                        MsgIcon::Exclamation);
            return SchemaCheck::Failed;
        }
        number = VersionNumber(*stored);
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return SchemaCheck::Failed;
    }
    // Checked first, so a current database never reaches the range test or the question.
    if (number == kCurrentVersionNumber)
        return SchemaCheck::Current;
    if (number < kOldestVersionNumber || number > kCurrentVersionNumber) {
        ShowMessage(kConflict, MsgIcon::Exclamation);
        return SchemaCheck::Unknown;
    }
    if (!ui.AskForUpgrade())
        return SchemaCheck::Declined;
    // The upgrade starts from the stored number, and its result decides between Upgraded and
    // Failed.
    return UpgradeRunner(db, ui).Run(number) ? SchemaCheck::Upgraded : SchemaCheck::Failed;
}
