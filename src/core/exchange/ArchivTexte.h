#pragma once
// The text fields of the archive's record lines that the import stores or
// looks rows up by, named as the user knows them (as the export names them
// in its question). A text of the file with a character the program's files
// cannot hold (an archive edited and saved as UTF-8) is refused before
// anything is stored, as typing refuses it; the export's tokens of such
// characters ("{#U+0141#}") are the program's own form and pass.

#include <QString>
#include <QStringList>

#include <optional>

// The refusal of the first such text, naming its line, its field and all
// its characters the files cannot hold; none when every text fits.
std::optional<QString> PruefeArchivTexte(const QStringList& lines);
