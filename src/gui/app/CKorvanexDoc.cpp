#include "gui/app/CKorvanexDoc.h"

#include "gui/app/CWorkingCopy.h"
#include "core/db/CDbPfad.h"
#include "core/db/DatabaseFileCheck.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/model/ExeDir.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <thread>

namespace {

const QString kLastSelection = QStringLiteral("Last Selection");

void ShowNoWorkingCopy(const QString& mainPath)
{
    ShowMessage(QString::fromUtf8("Es konnte keine temporäre Datenbank angelegt werden!\n")
                    + QStringLiteral("Die Anwendung wird geschlossen !!!\n") + QStringLiteral("Existiert ")
                    + mainPath + QStringLiteral("?"),
                MsgIcon::Stop);
}

void ShowInUse(const QString& mainPath)
{
    ShowMessage(QStringLiteral("Auf die Datenbank:\n") + mainPath
                    + QString::fromUtf8("\ngreift zurzeit ein anderer Benutzer zu\n\n"
                                        "Die Anwendung kann deshalb nicht geöffnet werden !\n"
                                        "Versuchen Sie es bitte zu einem späteren Zeitpunkt erneut !\n"),
                MsgIcon::Stop);
}

void ShowNotOpened()
{
    ShowMessage(QStringLiteral("Die Datenbank konnte nicht geöffnet werden!\n")
                    + QStringLiteral("Die Anwendung wird daher geschlossen!"),
                MsgIcon::Stop);
}

void ShowMovedAside(const QString& tempPath, const QString& rescuePath)
{
    ShowMessage(QStringLiteral("Die Arbeitskopie ") + tempPath
                    + QString::fromUtf8(" konnte nicht geöffnet werden.\nSie wurde zur Rettung als ")
                    + rescuePath + QString::fromUtf8(" aufbewahrt.\nDie Anwendung arbeitet mit einer "
                                                     "neuen Kopie der gespeicherten Datenbank weiter."),
                MsgIcon::Exclamation);
}

void ShowWriteError(const QString& folder)
{
    ShowMessage(QStringLiteral("Fehler bein schreiben im das Verzeichnis: %1").arg(folder), MsgIcon::Exclamation);
}

// Names the damaged file and, when the backup of the last save is intact,
// where the user finds the data.
void ShowDamaged(const QString& path, const CWorkingCopy& files)
{
    QString text = QStringLiteral("Die Datenbankdatei %1 ist beschädigt oder keine Korvanex-Datenbank.").arg(path);
    if (path != files.OldPath() && DatabaseFileCheck(files.OldPath()).IsKorvanexDatabase())
        text += QStringLiteral("\nDie vorherige Fassung ist als %1 erhalten.").arg(files.OldPath());
    ShowMessage(text, MsgIcon::Exclamation);
}

bool AskToUseFound(const QString& mainPath, const QString& found)
{
    const QString when = QFileInfo(found).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    return ShowMessage(QStringLiteral("Die Datenbank %1 fehlt. Gefunden wurde %2 vom %3. Soll diese Datei als "
                                      "Datenbank verwendet werden?")
                           .arg(mainPath, found, when),
                       MsgIcon::Question, MsgButtons::YesNo)
           == MsgAnswer::Yes;
}

// Tries to create a file in the folder, as the database files will be.
bool FolderAcceptsFiles(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("korvanex-XXXXXX.tmp")));
    return probe.open();
}

bool Exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

CKorvanexDoc::CKorvanexDoc(Folders folders)
    : m_folders(std::move(folders))
{
    if (m_folders.programDir.isEmpty())
        m_folders.programDir = GetExeDir();
    if (m_folders.userDataDir.isEmpty())
        m_folders.userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

CKorvanexDoc::~CKorvanexDoc()
{
    // An end other than through the main window keeps the working copy: the
    // next start takes it up with its unsaved changes.
    m_db.Close();
}

bool CKorvanexDoc::InitDbFolder()
{
    CDbPfad pfad;
    if (pfad.ReadFrom(QDir(m_folders.programDir).filePath(QStringLiteral("cfg.dat")))) {
        m_strDbFolder = QDir::cleanPath(pfad.GetPath());
        return true;
    }
    if (pfad.m_bWriteError) {
        ShowWriteError(pfad.GetPath());
        // The folder holds the user's database: another one in its place
        // would show the user an empty or an outdated project list.
        if (Exists(pfad.GetPath()))
            return false;
    }
    return UseDefaultDbFolder();
}

// "db" below the program folder; an installed program whose folder the user
// cannot write keeps its data in the user's data folder instead, but only
// while there is no "db" beside it that holds the data.
bool CKorvanexDoc::UseDefaultDbFolder()
{
    const QString beside = QDir::cleanPath(QDir(m_folders.programDir).filePath(QStringLiteral("db")));
    if (Exists(beside)) {
        if (!QFileInfo(beside).isDir() || !FolderAcceptsFiles(beside)) {
            ShowWriteError(beside);
            return false;
        }
        m_strDbFolder = beside;
    } else if (FolderAcceptsFiles(m_folders.programDir)) {
        m_strDbFolder = beside;
    } else {
        m_strDbFolder = QDir::cleanPath(QDir(m_folders.userDataDir).filePath(QStringLiteral("db")));
    }
    return true;
}

bool CKorvanexDoc::LockFolder()
{
    const CWorkingCopy files(m_strDbFolder);
    QDir().mkpath(m_strDbFolder);
    // Only a running program holds the folder; a crashed one frees it.
    auto lock = std::make_unique<FileLock>(QDir(m_strDbFolder).filePath(QStringLiteral("Korvanex.lock")));
    switch (lock->TryLock()) {
    case FileLock::Result::Locked:
        m_folderLock = std::move(lock);
        return true;
    case FileLock::Result::HeldElsewhere:
        ShowInUse(files.MainPath());
        return false;
    case FileLock::Result::Failed:
        break;
    }
    ShowNoWorkingCopy(files.MainPath());
    return false;
}

bool CKorvanexDoc::PrepareWorkingCopy(bool& reused)
{
    const CWorkingCopy files(m_strDbFolder);
    reused = QFile::exists(files.TempPath());
    if (!reused && !QFile::exists(files.MainPath()) && !RestoreMainFile(files))
        return false;
    // With the main file in place, a "new.mdb" is what a save cut short left.
    if (QFile::exists(files.MainPath()))
        files.DiscardNewFile();
    if (reused)
        return true;
    // Made on a thread of its own while the window is built; where no thread
    // can be had, when it is waited for.
    m_copying = std::async(std::launch::async | std::launch::deferred,
                           [files] { return MakeWorkingCopy(files); });
    // The copy goes first: a thread just made may otherwise wait for the rest
    // of this one's time slice, and the copy is what the start waits for.
    std::this_thread::yield();
    return true;
}

CKorvanexDoc::CopyResult CKorvanexDoc::MakeWorkingCopy(const CWorkingCopy& files)
{
    // A damaged main file is left as it is, for the user or support to look at.
    if (!DatabaseFileCheck(files.MainPath()).IsKorvanexDatabase())
        return CopyResult::Damaged;
    return files.CreateFromMain() ? CopyResult::Made : CopyResult::Failed;
}

bool CKorvanexDoc::AwaitWorkingCopy()
{
    if (!m_copying.valid())
        return true;
    const CWorkingCopy files(m_strDbFolder);
    switch (m_copying.get()) {
    case CopyResult::Made:
        return true;
    case CopyResult::Damaged:
        ShowDamaged(files.MainPath(), files);
        return false;
    case CopyResult::Failed:
        break;
    }
    ShowNoWorkingCopy(files.MainPath());
    return false;
}

bool CKorvanexDoc::RestoreMainFile(const CWorkingCopy& files)
{
    const bool newFile = QFile::exists(files.NewPath());
    const bool oldFile = QFile::exists(files.OldPath());
    // Only a folder without any of the three files is a first start.
    if (!newFile && !oldFile)
        return CreateNewDatabase(files.MainPath());
    // A complete "new.mdb" holds the last save; else "old.mdb" the one before.
    QString found;
    if (newFile && DatabaseFileCheck(files.NewPath()).PassesQuickCheck())
        found = files.NewPath();
    else if (oldFile && DatabaseFileCheck(files.OldPath()).IsKorvanexDatabase())
        found = files.OldPath();
    if (found.isEmpty()) {
        ShowDamaged(oldFile ? files.OldPath() : files.NewPath(), files);
        return false;
    }
    if (!AskToUseFound(files.MainPath(), found))
        return false;
    if (files.PutInPlace(found))
        return true;
    ShowNoWorkingCopy(files.MainPath());
    return false;
}

bool CKorvanexDoc::OpenWorkingCopy(bool& reused)
{
    const CWorkingCopy files(m_strDbFolder);
    if (m_db.Open(files.TempPath()))
        return true;
    // A leftover working copy that does not open must not block every start:
    // keep it for rescue and go on with a fresh copy of the main file. One
    // that is a database but was refused (an upgrade declined or failed, a
    // newer version) holds unsaved work and stays where it is.
    if (reused && !files.TempHoldsTables()) {
        const QString rescued = files.MoveAside(CurrentTime());
        if (!rescued.isEmpty()) {
            ShowMovedAside(files.TempPath(), rescued);
            return PrepareWorkingCopy(reused) && AwaitWorkingCopy() && OpenWorkingCopy(reused);
        }
    }
    // A copy this start made holds nothing of the user's: leaving it would
    // make the next start take it up instead of a repaired main file.
    if (!reused)
        files.DiscardWorkingCopy();
    ShowNotOpened();
    return false;
}

bool CKorvanexDoc::OnNewDocument()
{
    return BeginNewDocument() && FinishNewDocument();
}

bool CKorvanexDoc::BeginNewDocument()
{
    return InitDbFolder() && LockFolder() && PrepareWorkingCopy(m_bReused);
}

bool CKorvanexDoc::FinishNewDocument()
{
    if (!AwaitWorkingCopy() || !OpenWorkingCopy(m_bReused))
        return false;
    ReadLastSelection();
    m_db.m_Letterheads.Load(m_folders.programDir);
    if (m_bReused)
        m_db.m_bModified = true;
    return true;
}

void CKorvanexDoc::ReadLastSelection()
{
    auto settings = OpenSettings();
    settings->beginGroup(kLastSelection);
    m_db.m_nBaumassnahmeID = settings->value(QStringLiteral("BM_ID"), -1).toInt();
    m_db.m_nBauleistungID = settings->value(QStringLiteral("BL_ID"), -1).toInt();
    m_db.m_nAufmassblattID = settings->value(QStringLiteral("AB_ID"), -1).toInt();
    settings->endGroup();
}

void CKorvanexDoc::WriteLastSelection() const
{
    auto settings = OpenSettings();
    settings->beginGroup(kLastSelection);
    const std::pair<QString, int32_t> values[] = {{QStringLiteral("BM_ID"), m_db.m_nBaumassnahmeID},
                                                 {QStringLiteral("BL_ID"), m_db.m_nBauleistungID},
                                                 {QStringLiteral("AB_ID"), m_db.m_nAufmassblattID}};
    // Only what changed is written: every write of the settings costs a sync
    // of their file, and most saves keep the selection.
    for (const auto& [key, value] : values) {
        if (!settings->contains(key) || settings->value(key).toInt() != value)
            settings->setValue(key, value);
    }
    settings->endGroup();
}

bool CKorvanexDoc::SaveDatabase()
{
    if (!CWorkingCopy(m_strDbFolder).Save(m_db.m_db.Handle()))
        return false;
    WriteLastSelection();
    m_db.m_bModified = false;
    return true;
}

void CKorvanexDoc::OnCloseDocument()
{
    if (m_copying.valid())
        m_copying.wait();
    m_db.Close();
    CWorkingCopy(m_strDbFolder).RemoveWorkingCopy();
    m_folderLock.reset();
}
