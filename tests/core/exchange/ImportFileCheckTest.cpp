/*
 * Tests of the import's file check and its two previews, run against golden archives and against
 * small files written into a temporary directory. CheckDatei decides whether a file is an
 * importable archive and can hand back its project line. ArchivVorschau shows either that project
 * line or a fixed refusal text. NivellementVorschau shows the head of a levelling file, without
 * going through that check.
 */
#include "core/exchange/ImportFileCheck.h"

#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The exact text ArchivVorschau gives for every file that CheckDatei refuses; a previewed refusal
// has to match it byte for byte, including the CRLF line breaks.
const QString kRefused = QStringLiteral("F A L S C H E    D A T E I  ! ! !\r\n\r\n"
                                        "Der ausgewählte Dateiname gehört zu\r\n"
                                        "keiner Korvanex-Datei!");

TEST(ImportFileCheckTest, AcceptsOnlyAProjectLineOfTwentyFields)
{
    struct Case
    {
        const char* file;
        bool accepted;
    };
    // Each refused case breaks one rule: nineteen or twenty-one fields instead of twenty, a marker
    // that does not start its line, binary content, or a file that does not exist.
    const Case cases[] = {
        {"LeereBaumassnahme.edx", true},
        {"broken/ProjektZeile19Felder.edx", false},
        {"broken/ProjektZeile21Felder.edx", false},
        {"broken/MarkeNichtAmZeilenanfang.edx", false},
        {"broken/Binaerdaten.edx", false},
        {"broken/gibt-es-nicht.edx", false},
    };
    for (const Case& c : cases) {
        const QString path = TestDataPath(QStringLiteral("exchange/") + QLatin1String(c.file));
        EXPECT_EQ(CheckDatei(path), c.accepted) << c.file;
        if (!c.accepted) {
            // A refused file never previews as a partial project; it always gets the refusal text.
            EXPECT_EQ(ArchivVorschau(path), kRefused) << c.file;
        }
    }
}

TEST(ImportFileCheckTest, HandsBackTheProjectLine)
{
    QString line;
    ASSERT_TRUE(CheckDatei(TestDataPath(QStringLiteral("exchange/LeereBaumassnahme.edx")), &line));
    // The name "Leer" followed by nineteen separators gives the twenty fields the check requires.
    // The line comes back as stored, separators included.
    EXPECT_EQ(line, QStringLiteral("Leer;;;;;;;;;;;;;;;;;;;"));
}

TEST(ImportFileCheckTest, ProjectLineIsTheLastLineOrMissing)
{
    TempDir dir;
    // A marker with nothing after it, and an empty file, both leave no project line and are
    // refused.
    EXPECT_FALSE(CheckDatei(WriteLines(dir, "a.edx", {"[**BEGIN BAUMASSNAHME**]"})));
    EXPECT_FALSE(CheckDatei(WriteLines(dir, "b.edx", {})));
    EXPECT_TRUE(CheckDatei(WriteLines(
        dir, "c.edx", {"[**BEGIN BAUMASSNAHME**] trailing", "x;;;;;;;;;;;;;;;;;;;"})))
        << "the marker only has to start the line";
}

TEST(ImportFileCheckTest, PreviewShowsNameAddressesAndRemark)
{
    TempDir dir;
    const QString full = WriteLines(
        dir, "full.edx",
        {"[**BEGIN BAUMASSNAHME**]",
         "B 27{#SK#} Ortsdurchfahrt;Stadt Kassel;Tiefbauamt;Bau AG;Niederlassung Nord;;;;;"
         "Zeile 1{#CR#}{#LF#}Zeile 2;;;;;;;;;;"});
    // Field 0 is the name, with {#SK#} turned back into "; ". Fields 1 and 2 are the client's two
    // lines and fields 3 and 4 the contractor's. Field 9 is the remark, shown after a blank line,
    // with {#CR#}{#LF#} turned into a line break.
    EXPECT_EQ(ArchivVorschau(full), QStringLiteral("Name: B 27; Ortsdurchfahrt\r\n"
                                                   "AG: Stadt Kassel\r\n"
                                                   "    Tiefbauamt\r\n"
                                                   "AN: Bau AG\r\n"
                                                   "    Niederlassung Nord\r\n"
                                                   "\r\n"
                                                   "Bemerkungen:\r\n"
                                                   "Zeile 1\r\n"
                                                   "Zeile 2"));
    const QString bare = WriteLines(dir, "bare.edx",
                                    {"[**BEGIN BAUMASSNAHME**]", "B 3;AG;;AN;;;;;;;;;;;;;;;;"});
    // Empty second lines are left out, and so is the whole remark block when the remark is empty.
    // The text then ends right after the contractor's line break.
    EXPECT_EQ(ArchivVorschau(bare), QStringLiteral("Name: B 3\r\nAG: AG\r\nAN: AN\r\n"));
}

TEST(ImportFileCheckTest, LevellingPreviewShowsTheFirstThreeLines)
{
    TempDir dir;
    const QString path = WriteLines(dir, "n.d66", {"eins", "zwei", "drei", "vier"});
    // Only the first three of the four lines are shown, each ended by CRLF.
    EXPECT_EQ(NivellementVorschau(path),
              QStringLiteral("Dateiinhalt:\r\neins\r\nzwei\r\ndrei\r\n"));
    const QString shortFile = WriteLines(dir, "k.d66", {"nur eine"});
    EXPECT_EQ(NivellementVorschau(shortFile), QStringLiteral("Dateiinhalt:\r\nnur eine\r\n"));
    // A file that cannot be opened gives an empty preview, not the "Dateiinhalt:" heading.
    EXPECT_EQ(NivellementVorschau(dir.File("fehlt.d66")), QString());
    // A file saved as UTF-8 is shown as it reads, without its byte-order mark.
    QFile utf8(dir.File("u.d66"));
    ASSERT_TRUE(utf8.open(QIODevice::WriteOnly));
    // The three bytes before the text are the byte-order mark the preview must drop.
    utf8.write("\xef\xbb\xbfNivellement S\xc3\xbc" "d\r\n");
    utf8.close();
    EXPECT_EQ(NivellementVorschau(utf8.fileName()), QStringLiteral("Dateiinhalt:\r\nNivellement Süd\r\n"));
}

} // namespace
