/*
 * Checks SystemFailureLine, which turns an errno value and a folder into a German line the user
 * can act on, and into an empty text for errors without such a line, here EIO and EISDIR.
 */
#include "core/platform/FailureCause.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(FailureCause, SystemErrorsTheUserCanActOnHaveAGermanLine)
{
    const struct
    {
        int error;
        const char* line;
    } cases[] = {
        {ENOSPC, "Der Datenträger ist voll."},
        {EDQUOT, "Der Datenträger ist voll."},
        {EROFS, "Das Verzeichnis /daten ist schreibgeschützt."},
        {EACCES, "Das Verzeichnis /daten ist schreibgeschützt."},
        {EPERM, "Das Verzeichnis /daten ist schreibgeschützt."},
        {EBUSY, "Die Datenbank wird von einem anderen Programm benutzt."},
        {EIO, ""},
        {EISDIR, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemFailureLine(c.error, QStringLiteral("/daten")), QString::fromUtf8(c.line)) << c.error;
}
