#include "app/CKorvanexDoc.h"

#include "app/CWorkingCopy.h"
#include "db/CDbPfad.h"
#include "db/upgrade/NewDatabase.h"
#include "model/ExeDir.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

void ShowMovedAside(const QString& tempPath, const QString& rescuePath)
{
    ShowMessage(QStringLiteral("Die Arbeitskopie ") + tempPath
                    + QString::fromUtf8(" konnte nicht geöffnet werden.\nSie wurde zur Rettung als ")
                    + rescuePath + QString::fromUtf8(" aufbewahrt.\nDie Anwendung arbeitet mit einer "
                                                     "neuen Kopie der gespeicherten Datenbank weiter."),
                MsgIcon::Exclamation);
}

bool FolderWritable(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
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

QString CKorvanexDoc::ReadDbFolder() const
{
    CDbPfad pfad;
    if (pfad.ReadFrom(QDir(m_folders.programDir).filePath(QStringLiteral("cfg.dat"))))
        return pfad.GetPath();
    if (pfad.m_bWriteError)
        ShowMessage(QStringLiteral("Fehler bein schreiben im das Verzeichnis: %1").arg(pfad.GetPath()),
                    MsgIcon::Exclamation);
    return {};
}

// "db" below the program folder; an installed program whose folder the user
// cannot write keeps its data in the user's data folder instead.
QString CKorvanexDoc::DefaultDbFolder() const
{
    const QString beside = QDir(m_folders.programDir).filePath(QStringLiteral("db"));
    if (FolderWritable(beside) || (!QFileInfo::exists(beside) && FolderWritable(m_folders.programDir)))
        return QDir::cleanPath(beside);
    return QDir::cleanPath(QDir(m_folders.userDataDir).filePath(QStringLiteral("db")));
}

void CKorvanexDoc::InitDbFolder()
{
    const QString configured = ReadDbFolder();
    m_strDbFolder = configured.isEmpty() ? DefaultDbFolder() : QDir::cleanPath(configured);
}

bool CKorvanexDoc::LockFolder()
{
    const CWorkingCopy files(m_strDbFolder);
    QDir().mkpath(m_strDbFolder);
    auto lock = std::make_unique<QLockFile>(QDir(m_strDbFolder).filePath(QStringLiteral("Korvanex.lock")));
    // Only a dead owner on this machine frees the folder, never the lock's age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_folderLock = std::move(lock);
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError)
        ShowInUse(files.MainPath());
    else
        ShowNoWorkingCopy(files.MainPath());
    return false;
}

bool CKorvanexDoc::PrepareWorkingCopy(bool& reused)
{
    const CWorkingCopy files(m_strDbFolder);
    reused = QFile::exists(files.TempPath());
    if (reused)
        return true;
    // First start: a new database becomes the main file.
    if (!QFile::exists(files.MainPath()) && !CreateNewDatabase(files.MainPath()))
        return false;
    if (files.CreateFromMain())
        return true;
    ShowNoWorkingCopy(files.MainPath());
    return false;
}

bool CKorvanexDoc::OpenWorkingCopy(bool& reused)
{
    const CWorkingCopy files(m_strDbFolder);
    if (m_db.Open(files.TempPath()))
        return true;
    // A leftover that is a database but was refused (an upgrade declined or
    // failed, a newer version) stays where it is, as the main file would.
    if (!reused || files.TempHoldsTables())
        return false;
    // A leftover working copy that does not open must not block every start:
    // keep it for rescue and go on with a fresh copy of the main file.
    const QString rescued = files.MoveAside(CurrentTime());
    if (rescued.isEmpty())
        return false;
    ShowMovedAside(files.TempPath(), rescued);
    return PrepareWorkingCopy(reused) && m_db.Open(files.TempPath());
}

bool CKorvanexDoc::OnNewDocument()
{
    InitDbFolder();
    if (!LockFolder())
        return false;
    bool reused = false;
    if (!PrepareWorkingCopy(reused))
        return false;
    if (!OpenWorkingCopy(reused)) {
        ShowMessage(QStringLiteral("Die Datenbank konnte nicht geöffnet werden!\n")
                        + QStringLiteral("Die Anwendung wird daher geschlossen!"),
                    MsgIcon::Stop);
        return false;
    }
    ReadLastSelection();
    m_db.m_Letterheads.Load(m_folders.programDir);
    if (reused)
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
    settings->setValue(QStringLiteral("BM_ID"), m_db.m_nBaumassnahmeID);
    settings->setValue(QStringLiteral("BL_ID"), m_db.m_nBauleistungID);
    settings->setValue(QStringLiteral("AB_ID"), m_db.m_nAufmassblattID);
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
    m_db.Close();
    CWorkingCopy(m_strDbFolder).RemoveWorkingCopy();
    m_folderLock.reset();
}
