/*
 * Implements the desktop seams with Qt: file choosing through a modal QFileDialog, opening links
 * through QDesktopServices, and the application clipboard. QtDesktopSeams owns one of each and
 * registers them with SetFileChooser, SetLinkOpener and SetClipboard in its constructor. Its
 * destructor hands null to all three.
 */
#include "gui/platform/QtDesktopSeams.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QApplication>
#include <QUrl>

namespace {

// A dialog set up from the request; the caller chooses the mode.
void Prepare(QFileDialog& dialog, const FileRequest& request)
{
    dialog.setWindowTitle(request.title);
    // Each setting is applied only when the request gives it; an empty value leaves the dialog's
    // own default.
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.filters.isEmpty())
        dialog.setNameFilters(request.filters);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
}

QStringList Run(QFileDialog& dialog)
{
    // A cancelled or closed dialog yields an empty list, which OpenFile and SaveFile turn into an
    // empty QString.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

QWidget* QtFileChooser::Parent() const
{
    // Without a provider, the dialogs take the active window as parent. That window is null when
    // no window of the application is active.
    return m_parentProvider ? m_parentProvider() : QApplication::activeWindow();
}

QtFileChooser::QtFileChooser(QWidget* (*parentProvider)())
    : m_parentProvider(parentProvider)
{
}

QString QtFileChooser::OpenFile(const FileRequest& request)
{
    QFileDialog dialog(Parent());
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList files = Run(dialog);
    return files.isEmpty() ? QString() : files.first();
}

QStringList QtFileChooser::OpenFiles(const FileRequest& request)
{
    QFileDialog dialog(Parent());
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return Run(dialog);
}

QString QtFileChooser::SaveFile(const FileRequest& request)
{
    QFileDialog dialog(Parent());
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // When confirmOverwrite is false, DontConfirmOverwrite is set, so the dialog accepts an
    // existing file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    const QStringList files = Run(dialog);
    // Only the saved path is converted to the platform's separators: on Windows, C:/data/x.txt
    // becomes C:\data\x.txt. OpenFile returns the path as the dialog gives it.
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

bool QtLinkOpener::Open(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

void QtClipboard::SetText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QString QtClipboard::Text() const
{
    return QApplication::clipboard()->text();
}

QtDesktopSeams::QtDesktopSeams(QWidget* (*parentProvider)())
    : m_files(parentProvider)
{
    SetFileChooser(&m_files);
    SetLinkOpener(&m_links);
    SetClipboard(&m_clipboard);
}

QtDesktopSeams::~QtDesktopSeams()
{
    SetFileChooser(nullptr);
    SetLinkOpener(nullptr);
    SetClipboard(nullptr);
}
