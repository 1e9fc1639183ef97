/*
 * Wraps an embedded Qt file dialog in a QDialog with a preview row below it. The mode sets it up
 * for archive import (.edx, one file) or levelling import (.d66, several files). When the embedded
 * dialog accepts, Finish records the chosen paths and the outer dialog closes; when it rejects,
 * the outer dialog rejects. DoModal either runs the dialog or, with a script installed, takes the
 * paths from the script and runs Finish without showing anything. Finish remembers the folder for
 * the next dialog of that kind, and for archives runs CheckDatei on the first path.
 */
#include "gui/exchange/CFileDialogImport.h"

#include "core/exchange/ImportFileCheck.h"
#include "core/platform/FileFolders.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by every instance; SetScript replaces it, and it is not owned here.
CFileDialogImport::Script* g_script = nullptr;

struct ModeTexts
{
    const char* title;
    const char* filter;
    const char* suffix;
};

// Any mode but Nivellement gets the archive texts.
ModeTexts TextsOf(CFileDialogImport::Mode mode)
{
    if (mode == CFileDialogImport::Mode::Nivellement)
        return {"Nivellement importieren", "Importdatei (*.d66)", "d66"};
    return {"Baumaßnahme importieren", "Importdatei (*.edx)", "edx"};
}

} // namespace

CFileDialogImport::CFileDialogImport(Mode mode, QWidget* parent)
    : QDialog(parent), m_bD66(mode == Mode::Nivellement)
{
    const ModeTexts texts = TextsOf(mode);
    setObjectName(QStringLiteral("CFileDialogImport"));
    setWindowTitle(QString::fromUtf8(texts.title));

    m_files = new QFileDialog(this);
    m_files->setObjectName(QStringLiteral("files"));
    // Qt's own dialog, because it is embedded below as a child widget.
    m_files->setOption(QFileDialog::DontUseNativeDialog);
    m_files->setAcceptMode(QFileDialog::AcceptOpen);
    m_files->setFileMode(m_bD66 ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    m_files->setNameFilters({QString::fromUtf8(texts.filter), QStringLiteral("Alle Dateien (*)")});
    // A typed name without a suffix gets the mode's suffix.
    m_files->setDefaultSuffix(QString::fromLatin1(texts.suffix));
    m_files->setLabelText(QFileDialog::Accept, QStringLiteral("Importieren"));
    // Kind() reads m_bD66, which the initializer list has already set.
    m_files->setDirectory(LastFolderFor(Kind()));

    m_dateiInfo = new QPushButton(QStringLiteral("Datei-Info"), this);
    m_dateiInfo->setObjectName(QStringLiteral("dateiInfo"));
    // Not auto-default, so it does not take Enter when it has the focus.
    m_dateiInfo->setAutoDefault(false);

    m_vorschau = new QPlainTextEdit(this);
    m_vorschau->setObjectName(QStringLiteral("vorschau"));
    m_vorschau->setReadOnly(true);
    m_vorschau->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_vorschau->setTabChangesFocus(true);
    // Seven text lines high in the edit's own font.
    m_vorschau->setFixedHeight(m_vorschau->fontMetrics().lineSpacing() * 7);

    // Embedded as a plain child: a dialog keeps its own window and stays
    // hidden with its parent unless it is made a widget and shown itself.
    m_files->setWindowFlags(Qt::Widget);
    m_files->setSizeGripEnabled(false);
    m_files->setVisible(true);

    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(m_dateiInfo, 0, Qt::AlignTop);
    infoRow->addWidget(m_vorschau, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_files, 1);
    layout->addLayout(infoRow);

    connect(m_dateiInfo, &QPushButton::clicked, this, &CFileDialogImport::OnDateiInfo);
    // Finish runs before accept, so the paths and the check result are set by the time exec
    // returns.
    connect(m_files, &QFileDialog::accepted, this,
            [this] { Finish(m_files->selectedFiles()); accept(); });
    connect(m_files, &QFileDialog::rejected, this, &QDialog::reject);
}

void CFileDialogImport::SetScript(Script* script)
{
    g_script = script;
}

bool CFileDialogImport::DoModal()
{
    if (g_script) {
        // The script sees the configured dialog, e.g. its mode and title; an empty list counts as
        // Cancel.
        const QStringList paths = g_script->Answer(*this);
        if (paths.isEmpty())
            return false;
        Finish(paths);
        return true;
    }
    return exec() == QDialog::Accepted;
}

QString CFileDialogImport::GetPathName() const
{
    return m_paths.isEmpty() ? QString() : m_paths.first();
}

void CFileDialogImport::SetDirectory(const QString& folder)
{
    m_files->setDirectory(folder);
}

void CFileDialogImport::SelectFile(const QString& path)
{
    const QFileInfo info(path);
    // A relative path is selected by its name in the directory the dialog already shows.
    if (info.isAbsolute())
        m_files->setDirectory(info.absolutePath());
    m_files->selectFile(info.fileName());
}

QString CFileDialogImport::CurrentFile() const
{
    // Directories the dialog reports as selected while the user browses are skipped; the first
    // plain file wins, otherwise the result is empty.
    for (const QString& path : m_files->selectedFiles()) {
        if (!QFileInfo(path).isDir())
            return path;
    }
    return {};
}

void CFileDialogImport::OnDateiInfo()
{
    const QString path = CurrentFile();
    m_strVorschau = m_bD66 ? NivellementVorschau(path) : ArchivVorschau(path);
    QString shown = m_strVorschau;
    // The preview text comes with CR LF lines: the edit gets plain LF, while m_strVorschau keeps
    // the CR LF.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_vorschau->setPlainText(shown);
}

FileKind CFileDialogImport::Kind() const
{
    return m_bD66 ? FileKind::Nivellement : FileKind::Archiv;
}

void CFileDialogImport::Finish(const QStringList& paths)
{
    m_paths = paths;
    // GetPathName reads m_paths, so the paths must be stored first.
    RememberFolderOf(Kind(), GetPathName());
    // Levelling files are read and judged by the level list itself.
    m_bDateiOK = m_bD66 ? true : CheckDatei(GetPathName());
}
