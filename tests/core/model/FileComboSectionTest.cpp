/*
 * Checks a named section of a CDatei, bounded by a line that starts with "[**BEGIN ORTE**]" and a
 * line that equals "[**END ORTE**]". It covers reading the section's entry lines, adding an entry
 * at either end or as a new section, and removing entries by their shown text. It also checks that
 * value lookups scan every line of the file. Each test builds its file with File and works through
 * the one shared section object kOrte.
 */
#include "core/model/FileComboSection.h"

#include "core/model/CDatei.h"

#include <gtest/gtest.h>

namespace {

// Builds a CDatei by adding the given lines in order, so an empty list gives a file with no lines.
CDatei File(const QStringList& lines)
{
    CDatei file;
    for (const QString& line : lines)
        file.AddLine(line);
    return file;
}

// A const object serves every test because AppendEntry, PrependEntry and RemoveEntries change only
// the CDatei passed to them.
const FileComboSection kOrte(QStringLiteral("ORTE"));

} // namespace

TEST(FileComboSection, EntryLinesFromBeginToExactEnd)
{
    struct Case
    {
        const char* what;
        QStringList lines;
        QStringList entries;
    };
    // Entries run from the line after BEGIN up to the first line exactly equal to END. "[**END
    // ORTE**] " with a trailing space is read as an entry, so reading goes on to the end of the
    // file. Markers on both sides with nothing between give an empty list, but a missing BEGIN, or
    // BEGIN on the last line, gives one empty entry.
    const Case cases[] = {
        {"section amid others",
         {"x", "[**BEGIN ORTE**]", "Kassel", "Fulda", "[**END ORTE**]", "Kassel"},
         {"Kassel", "Fulda"}},
        {"text after BEGIN does not matter", {"[**BEGIN ORTE**] alt", "Kassel", "[**END ORTE**]"}, {"Kassel"}},
        {"END must match exactly", {"[**BEGIN ORTE**]", "a", "[**END ORTE**] ", "b"}, {"a", "[**END ORTE**] ", "b"}},
        {"empty section", {"[**BEGIN ORTE**]", "[**END ORTE**]"}, {}},
        {"no BEGIN: one empty entry", {"Kassel"}, {""}},
        {"BEGIN as last line: one empty entry", {"[**BEGIN ORTE**]"}, {""}},
        {"empty file: one empty entry", {}, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kOrte.EntryLines(File(c.lines)), c.entries) << c.what;
}

TEST(FileComboSection, AddsAtEndOrStartOrAsNewSection)
{
    // The appended entry lands just before END and the prepended one just after BEGIN, and section
    // A stays as it was.
    CDatei file = File({"[**BEGIN A**]", "a", "[**END A**]", "[**BEGIN ORTE**]", "Kassel", "[**END ORTE**]"});
    kOrte.AppendEntry(file, QStringLiteral("Fulda"));
    kOrte.PrependEntry(file, QStringLiteral("Bebra"));
    EXPECT_EQ(file.Lines(), (QStringList{"[**BEGIN A**]", "a", "[**END A**]", "[**BEGIN ORTE**]", "Bebra",
                                         "Kassel", "Fulda", "[**END ORTE**]"}));

    // When the file has no ORTE section, both calls add BEGIN, the entry and END after the last
    // line.
    for (const bool append : {true, false}) {
        CDatei other = File({"x"});
        if (append)
            kOrte.AppendEntry(other, QStringLiteral("Kassel"));
        else
            kOrte.PrependEntry(other, QStringLiteral("Kassel"));
        EXPECT_EQ(other.Lines(), (QStringList{"x", "[**BEGIN ORTE**]", "Kassel", "[**END ORTE**]"}));
    }
}

TEST(FileComboSection, RemovesTheSectionsLinesOfOneText)
{
    CDatei file = File({"kassel;1", "[**BEGIN ORTE**]", "Kassel;2", " KASSEL ;3", "Fulda;4", "[**END ORTE**]",
                        "Kassel;5"});
    // Only lines inside the section go, matched on the text before ';' regardless of case and
    // outer spaces ("Kassel;2" and " KASSEL ;3"). "kassel;1" and "Kassel;5" outside the section
    // stay.
    kOrte.RemoveEntries(file, QStringLiteral("kassel"));
    EXPECT_EQ(file.Lines(), (QStringList{"kassel;1", "[**BEGIN ORTE**]", "Fulda;4", "[**END ORTE**]", "Kassel;5"}));
}

TEST(FileComboSection, ValuesAreSearchedInTheWholeFile)
{
    // The first line whose text before ';' equals the key wins, even outside the section, so
    // "Kassel" gives "aus A". The match is on the whole text, so "Kassel" does not hit
    // "Kasseler;y". A missing text gives a null QString. ValueOfText returns the field after the
    // first ';' and ShownText the part before it.
    const CDatei file = File({"Kassel;aus A", "[**BEGIN ORTE**]", "Kassel;aus ORTE;x", "Kasseler;y", "[**END ORTE**]"});
    EXPECT_EQ(FileComboSection::ValueOfText(file, QStringLiteral("Kassel")), QStringLiteral("aus A"));
    EXPECT_EQ(FileComboSection::ValueOfText(file, QStringLiteral("Kasseler")), QStringLiteral("y"));
    EXPECT_EQ(FileComboSection::ValueOfText(file, QStringLiteral("Fulda")), QString());
    EXPECT_EQ(FileComboSection::LineStartingWith(file, QStringLiteral("Kasseler")), QStringLiteral("Kasseler;y"));
    EXPECT_EQ(FileComboSection::ShownText(QStringLiteral("Kassel;aus ORTE;x")), QStringLiteral("Kassel"));
}
