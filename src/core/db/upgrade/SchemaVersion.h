#pragma once
// The schema version a database carries in the first row of "Version", and
// the check that opening runs before anything else: the current version
// opens, an older one (1.0 to 3.9) is brought up to date when the user
// agrees, any other is refused.

#include <QString>

class DaoDatabase;
class UpgradeUi;

// The stored number without its points, read like atoi: "2.3" is 23, "4.0"
// is 40; a text without a leading number is 0.
int VersionNumber(const QString& versNr);

constexpr int kCurrentVersionNumber = 40;
constexpr int kOldestVersionNumber = 10;

enum class SchemaCheck
{
    Current,  // the version is current; nothing was written
    Upgraded, // an older version was brought up to date
    Declined, // the user answered "Nein"; nothing was written
    Unknown,  // a version no upgrade leads from (a newer program's); nothing was written
    Failed,   // no readable version, or a failed upgrade (messages shown)
};

// Runs the check on the open database; shows its messages itself.
SchemaCheck CheckSchema(DaoDatabase& db, UpgradeUi& ui);
