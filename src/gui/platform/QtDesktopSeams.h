#pragma once
// The desktop side of the file-choice, link and clipboard seams: QFileDialog,
// QDesktopServices and QClipboard. The program installs all three at start-up.

#include "core/platform/Clipboard.h"
#include "core/platform/FileChooser.h"
#include "core/platform/LinkOpener.h"

class QWidget;

class QtFileChooser : public FileChooser
{
public:
    // parentProvider gives the window the dialogs are modal to (may return nullptr).
    explicit QtFileChooser(QWidget* (*parentProvider)() = nullptr);
    QString OpenFile(const FileRequest& request) override;
    QStringList OpenFiles(const FileRequest& request) override;
    QString SaveFile(const FileRequest& request) override;

private:
    // The window the dialogs are modal to: the provider's, else the active one.
    QWidget* Parent() const;

    QWidget* (*m_parentProvider)();
};

class QtLinkOpener : public LinkOpener
{
public:
    bool Open(const QString& url) override;
};

class QtClipboard : public Clipboard
{
public:
    void SetText(const QString& text) override;
    QString Text() const override;
};

// Installs the three desktop seams for the lifetime of this object.
class QtDesktopSeams
{
public:
    explicit QtDesktopSeams(QWidget* (*parentProvider)() = nullptr);
    ~QtDesktopSeams();
    QtDesktopSeams(const QtDesktopSeams&) = delete;
    QtDesktopSeams& operator=(const QtDesktopSeams&) = delete;

private:
    QtFileChooser m_files;
    QtLinkOpener m_links;
    QtClipboard m_clipboard;
};
