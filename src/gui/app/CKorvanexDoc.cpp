#include "gui/app/CKorvanexDoc.h"

#include "gui/app/CWorkingCopy.h"
#include "core/db/CDbPfad.h"
#include "core/db/DatabaseFileCheck.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/model/ExeDir.h"
#include "core/platform/Clock.h"
#include "core/platform/FailureCause.h"
#include "core/platform/FailureLog.h"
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

// Names why the working copy could not be made; asks after the main file
// only when it is missing.
void ShowNoWorkingCopy(const QString& mainPath, const QString& cause)
{
    QString text = QString::fromUtf8("Es konnte keine temporäre Datenbank angelegt werden!\n") + cause
                   + QStringLiteral("\nDie Anwendung wird geschlossen !!!");
    if (!QFileInfo::exists(mainPath))
        text += QStringLiteral("\nExistiert ") + mainPath + QStringLiteral("?");
    ShowMessage(text, MsgIcon::Stop);
}

// Another copy of the program, here or on another computer, has the folder.
void ShowInUse(const QString& mainPath)
{
    ShowMessage(QStringLiteral("Auf die Datenbank:\n") + mainPath
                    + QString::fromUtf8("\ngreift zurzeit ein anderer Benutzer zu\n\n"
                                        "Die Anwendung kann deshalb nicht geöffnet werden !\n"
                                        "Versuchen Sie es bitte zu einem späteren Zeitpunkt erneut !\n"),
                MsgIcon::Stop);
}

// Another program holds the file: it writes it, or keeps it for itself.
void ShowHeldByAnotherProgram(const QString& path)
{
    ShowMessage(HeldByAnotherProgramLine(path), MsgIcon::Stop);
}

void ShowNotOpened()
{
    ShowMessage(QStringLiteral("Die Datenbank konnte nicht geöffnet werden!\n")
                    + QStringLiteral("Die Anwendung wird daher geschlossen!"),
                MsgIcon::Stop);
}

// The leftover could not even be read: it keeps its unsaved work where it
// is, and the start cannot go on past it. A German reason stands on a line
// of its own; the engine's words, where there is none, come last.
void ShowLeftoverUnreadable(const QString& tempPath, const QString& cause, const QString& finding)
{
    QString text = QString::fromUtf8("Die Arbeitskopie %1 konnte nicht geöffnet werden und bleibt unverändert.\n")
                       .arg(tempPath);
    if (finding.isEmpty())
        text += cause + u'\n';
    text += QStringLiteral("Die Anwendung wird daher geschlossen!");
    ShowMessage(WithEngineFinding(text, finding), MsgIcon::Stop);
}

// What the engine found, in its own words, only after the German lines.
void ShowMovedAside(const QString& tempPath, const QString& rescuePath, const QString& finding)
{
    const QString text = QStringLiteral("Die Arbeitskopie ") + tempPath
                         + QString::fromUtf8(" konnte nicht geöffnet werden.\nSie wurde zur Rettung als ") + rescuePath
                         + QString::fromUtf8(" aufbewahrt.\nDie Anwendung arbeitet mit einer "
                                             "neuen Kopie der gespeicherten Datenbank weiter.");
    ShowMessage(WithEngineFinding(text, finding), MsgIcon::Exclamation);
}

void ShowWriteError(const QString& folder)
{
    ShowMessage(QStringLiteral("Fehler bein schreiben im das Verzeichnis: %1").arg(folder), MsgIcon::Exclamation);
}

// Names the damaged file and, when the backup of the last save is whole,
// where the user finds the data; what the engine found, in its own words,
// only after that.
void ShowDamaged(const QString& path, const CWorkingCopy& files, const QString& finding = {})
{
    QString text = QStringLiteral("Die Datenbankdatei %1 ist beschädigt oder keine Korvanex-Datenbank.").arg(path);
    if (path != files.OldPath() && DatabaseFileCheck(files.OldPath()).PassesIntegrityCheck())
        text += QStringLiteral("\nDie vorherige Fassung ist als %1 erhalten.").arg(files.OldPath());
    ShowMessage(WithEngineFinding(text, finding), MsgIcon::Exclamation);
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

// Sets `found` to `path` when that file can serve as the main file, checked
// in full as the start checks the main file; false, shown, when another
// program holds it.
bool ConsiderFound(const QString& path, QString& found)
{
    DatabaseFileCheck check(path);
    if (check.Examine() == DatabaseFileCheck::State::InUse) {
        ShowHeldByAnotherProgram(path);
        return false;
    }
    if (check.PassesIntegrityCheck())
        found = path;
    return true;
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
    if (m_folderLock)
        CloseFailureLog();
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
        // The folder is this run's now: its log may be kept open.
        OpenFailureLog(m_strDbFolder);
        return true;
    case FileLock::Result::HeldElsewhere:
        ShowInUse(files.MainPath());
        return false;
    case FileLock::Result::Failed:
        break;
    }
    ShowNoWorkingCopy(files.MainPath(), SystemFailureCause(lock->Error(), m_strDbFolder));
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
    // Checked, or copied, on a thread of its own while the window is built;
    // where no thread can be had, when it is waited for.
    if (reused) {
        m_judging = std::async(std::launch::async | std::launch::deferred, [files] { return JudgeLeftover(files); });
        return true;
    }
    m_copying = std::async(std::launch::async | std::launch::deferred,
                           [files] { return MakeWorkingCopy(files); });
    // The copy goes first: a thread just made may otherwise wait for the rest
    // of this one's time slice, and the copy is what the start waits for.
    std::this_thread::yield();
    return true;
}

CKorvanexDoc::CopyResult CKorvanexDoc::MakeWorkingCopy(const CWorkingCopy& files)
{
    // Held while it is judged, checked and copied, so no other program
    // changes it half way. A damaged main file is left as it is, for the
    // user or support to look at.
    DatabaseFileCheck main(files.MainPath());
    switch (main.Examine()) {
    case DatabaseFileCheck::State::Sound:
        break;
    case DatabaseFileCheck::State::InUse:
        return {CopyResult::InUse, {}};
    case DatabaseFileCheck::State::Damaged:
        return {CopyResult::Damaged, main.Finding()};
    case DatabaseFileCheck::State::Unreadable:
        return {CopyResult::Failed, WithEngineFinding(main.Cause(), main.Finding())};
    }
    if (!main.IsKorvanexDatabase())
        return {CopyResult::Damaged, {}};
    // Taken while the file is held, so it is the state that is checked and
    // copied: what a save compares the main file with.
    const FileIdentity checked = FileIdentity::Of(files.MainPath());
    QString cause;
    switch (files.CreateFromMain(main, cause)) {
    case CWorkingCopy::Copy::Made:
        return {CopyResult::Made, {}, checked};
    case CWorkingCopy::Copy::Damaged:
        return {CopyResult::Damaged, main.Finding()};
    case CWorkingCopy::Copy::Failed:
        break;
    }
    return {CopyResult::Failed, cause};
}

bool CKorvanexDoc::AwaitWorkingCopy()
{
    if (!m_copying.valid())
        return true;
    const CWorkingCopy files(m_strDbFolder);
    const CopyResult result = m_copying.get();
    switch (result.outcome) {
    case CopyResult::Made:
        m_mainFile = result.main;
        return true;
    case CopyResult::InUse:
        ShowHeldByAnotherProgram(files.MainPath());
        return false;
    case CopyResult::Damaged:
        ShowDamaged(files.MainPath(), files, result.cause);
        return false;
    case CopyResult::Failed:
        break;
    }
    ShowNoWorkingCopy(files.MainPath(), result.cause);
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
    if (newFile && !ConsiderFound(files.NewPath(), found))
        return false;
    if (found.isEmpty() && oldFile && !ConsiderFound(files.OldPath(), found))
        return false;
    if (found.isEmpty()) {
        ShowDamaged(oldFile ? files.OldPath() : files.NewPath(), files);
        return false;
    }
    if (!AskToUseFound(files.MainPath(), found))
        return false;
    QString cause;
    if (files.PutInPlace(found, cause))
        return true;
    ShowNoWorkingCopy(files.MainPath(), cause);
    return false;
}

CKorvanexDoc::Leftover CKorvanexDoc::JudgeLeftover(const CWorkingCopy& files)
{
    // The checks the main file gets: what fails them would fail the open or,
    // worse, the save after the user's work.
    DatabaseFileCheck temp(files.TempPath());
    switch (temp.Examine()) {
    case DatabaseFileCheck::State::InUse:
        return {Leftover::InUse, {}};
    case DatabaseFileCheck::State::Damaged:
        return {Leftover::Damaged, temp.Finding()};
    case DatabaseFileCheck::State::Sound:
        if (temp.PassesIntegrityCheck())
            return {Leftover::Usable, {}};
        return {Leftover::Damaged, temp.Finding()};
    case DatabaseFileCheck::State::Unreadable:
        break;
    }
    return {Leftover::Unreadable, temp.Finding(), temp.Cause()};
}

bool CKorvanexDoc::OpenWorkingCopy(bool& reused)
{
    const CWorkingCopy files(m_strDbFolder);
    if (reused) {
        const Leftover leftover = m_judging.valid() ? m_judging.get() : JudgeLeftover(files);
        switch (leftover.verdict) {
        case Leftover::Usable:
            break;
        case Leftover::InUse:
            // Its unsaved work stays where it is, for the next start.
            ShowHeldByAnotherProgram(files.TempPath());
            return false;
        case Leftover::Damaged:
            if (SetLeftoverAside(files, leftover.finding))
                return PrepareWorkingCopy(reused) && AwaitWorkingCopy() && OpenWorkingCopy(reused);
            break;
        case Leftover::Unreadable:
            // A file that cannot be reached (no rights, a failing disk, a
            // folder of that name) may still hold the user's unsaved work.
            ShowLeftoverUnreadable(files.TempPath(), leftover.cause, leftover.finding);
            return false;
        }
    }
    if (m_db.Open(files.TempPath()))
        return true;
    // A leftover of an older version can pass the checks and fail its
    // upgrade: it is set aside like a damaged one. One that was refused as
    // it is (an upgrade declined, a newer version) holds unsaved work and
    // stays for the next start.
    if (reused && m_db.LastOpenFailure() == CDb::OpenFailure::Unusable && SetLeftoverAside(files, {}))
        return PrepareWorkingCopy(reused) && AwaitWorkingCopy() && OpenWorkingCopy(reused);
    // A copy this start made holds nothing of the user's: leaving it would
    // make the next start take it up instead of a repaired main file.
    if (!reused)
        files.DiscardWorkingCopy();
    ShowNotOpened();
    return false;
}

bool CKorvanexDoc::SetLeftoverAside(const CWorkingCopy& files, const QString& finding)
{
    // What a crash or a lost write leaves must not block every start: it is
    // kept for rescue, and a fresh copy of the main file takes its place.
    const QString rescued = files.MoveAside(CurrentTime());
    if (rescued.isEmpty())
        return false;
    ShowMovedAside(files.TempPath(), rescued, finding);
    return true;
}

bool CKorvanexDoc::OnNewDocument()
{
    return BeginNewDocument() && FinishNewDocument();
}

bool CKorvanexDoc::BeginNewDocument()
{
    if (!BeginWithoutAsking())
        return false;
    if (!m_bPrepared)
        m_bPrepared = PrepareWorkingCopy(m_bReused);
    return m_bPrepared;
}

bool CKorvanexDoc::BeginWithoutAsking()
{
    if (!m_folderLock && !(InitDbFolder() && LockFolder()))
        return false;
    if (m_bPrepared || MustOfferFoundFile())
        return true;
    m_bPrepared = PrepareWorkingCopy(m_bReused);
    return m_bPrepared;
}

bool CKorvanexDoc::MustOfferFoundFile() const
{
    const CWorkingCopy files(m_strDbFolder);
    return !QFile::exists(files.TempPath()) && !QFile::exists(files.MainPath())
           && (QFile::exists(files.NewPath()) || QFile::exists(files.OldPath()));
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
    if (m_dropping.valid())
        m_dropping.wait();
    const CWorkingCopy files(m_strDbFolder);
    if (!files.Save(m_db.m_db.Handle(), m_mainFile))
        return false;
    m_dropping = std::async(std::launch::async | std::launch::deferred, [files] { files.DropPreviousBackup(); });
    WriteLastSelection();
    m_db.m_bModified = false;
    return true;
}

void CKorvanexDoc::OnCloseDocument()
{
    if (m_copying.valid())
        m_copying.wait();
    if (m_dropping.valid())
        m_dropping.get();
    m_db.Close();
    CWorkingCopy(m_strDbFolder).RemoveWorkingCopy();
    CloseFailureLog();
    m_folderLock.reset();
}
