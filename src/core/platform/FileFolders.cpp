/*
 * Keeps, in the settings, the last folder used for each kind of exchange file under one key per
 * kind. A folder that was never stored, or that no longer exists, falls back to the documents
 * folder.
 */
#include "core/platform/FileFolders.h"

#include "core/platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString Key(FileKind kind)
{
    switch (kind) {
    case FileKind::Csv: return QStringLiteral("Ordner/CSV");
    case FileKind::Archiv: return QStringLiteral("Ordner/Archiv");
    case FileKind::Geraet: return QStringLiteral("Ordner/MIT");
    case FileKind::Nivellement: return QStringLiteral("Ordner/Nivellement");
    }
    // Reached only for a value outside the enum, which yields an empty key.
    return {};
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location may not exist, so the home folder stands in.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString LastFolderFor(FileKind kind)
{
    const QString folder = OpenSettings()->value(Key(kind)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : DocumentsFolder();
}

void RememberFolderOf(FileKind kind, const QString& chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    // The file's absolute folder is stored, not the file itself.
    OpenSettings()->setValue(Key(kind), QFileInfo(chosenFile).absolutePath());
}
