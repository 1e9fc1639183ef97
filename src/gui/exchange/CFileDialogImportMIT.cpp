#include "gui/exchange/CFileDialogImportMIT.h"

#include "core/platform/FileFolders.h"
#include "gui/app/CWaitCursor.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kAlleOrte = QStringLiteral("alle Orte");

// Room for a device line of about 60 characters beside the file list.
constexpr int kVorschauZeichen = 62;
constexpr int kDateienZeichen = 80;

} // namespace

CFileDialogImportMIT::CFileDialogImportMIT(QWidget* parent)
    : QDialog(parent),
      m_pDateien(new QFileDialog(this, Qt::Widget)),
      m_pVorschau(new QPlainTextEdit(this)),
      m_pVorschauButton(new QPushButton(QStringLiteral("Vorschau"), this)),
      m_pOrt(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("MIT Daten importieren"));

    // The file list is a widget of this dialog, so it is Qt's own one.
    m_pDateien->setObjectName(QStringLiteral("dateien"));
    m_pDateien->setOption(QFileDialog::DontUseNativeDialog);
    m_pDateien->setWindowFlags(Qt::Widget);
    m_pDateien->setAcceptMode(QFileDialog::AcceptOpen);
    m_pDateien->setFileMode(QFileDialog::ExistingFile);
    // "*" and not "*.*": here a name without a point is a file as well.
    m_pDateien->setNameFilters(
        {QStringLiteral("Messwerte (*.mit)"), QStringLiteral("Alle Dateien (*)")});
    m_pDateien->setDefaultSuffix(QStringLiteral("mit"));
    m_pDateien->setLabelText(QFileDialog::Accept, QStringLiteral("Importieren"));
    m_pDateien->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    m_pDateien->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    m_pDateien->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    m_pDateien->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    m_pDateien->setDirectory(LastFolderFor(FileKind::Geraet));
    m_pDateien->selectFile(QStringLiteral("*.mit"));

    m_pVorschau->setObjectName(QStringLiteral("vorschau"));
    m_pVorschau->setReadOnly(true);
    m_pVorschau->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pVorschau->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pVorschau->setMinimumWidth(m_pVorschau->fontMetrics().horizontalAdvance(QString(kVorschauZeichen, u'x')));
    m_pVorschauButton->setObjectName(QStringLiteral("vorschauButton"));
    m_pVorschauButton->setAutoDefault(false);
    m_pOrt->setObjectName(QStringLiteral("ort"));
    m_pOrt->setEnabled(false);
    m_pOrt->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pOrt->setMinimumContentsLength(12);

    auto* ortLabel = new QLabel(QStringLiteral("Ort:"), this);
    ortLabel->setBuddy(m_pOrt);
    auto* unten = new QHBoxLayout;
    unten->addWidget(m_pVorschauButton);
    unten->addStretch();
    unten->addWidget(ortLabel);
    unten->addWidget(m_pOrt);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(m_pVorschau, 1);
    rechts->addLayout(unten);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pDateien, 1);
    layout->addLayout(rechts, 1);
    // The file list with its places bar and the file type names unclipped.
    m_pDateien->setMinimumWidth(m_pDateien->fontMetrics().horizontalAdvance(QString(kDateienZeichen, u'x')));

    connect(m_pDateien, &QFileDialog::currentChanged, this, &CFileDialogImportMIT::OnFileNameChange);
    // Qt's file dialog names its file name field so.
    m_pName = m_pDateien->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (m_pName)
        connect(m_pName, &QLineEdit::textEdited, this, &CFileDialogImportMIT::OnNameTyped);
    connect(m_pVorschauButton, &QPushButton::clicked, this, &CFileDialogImportMIT::OnVorschau);
    connect(m_pOrt, &QComboBox::activated, this, &CFileDialogImportMIT::OnSelchangeOrt);
    connect(m_pDateien, &QFileDialog::accepted, this, &CFileDialogImportMIT::OnDateiGewaehlt);
    connect(m_pDateien, &QFileDialog::rejected, this, &QDialog::reject);
}

void CFileDialogImportMIT::OnFileNameChange(const QString& path)
{
    if (QFileInfo(path).isFile())
        Vorschau(path);
}

void CFileDialogImportMIT::OnNameTyped()
{
    // A typed name is previewed as soon as it names a file, as a click in
    // the list does: its completion list would take the first click on
    // "Vorschau" only to close itself.
    const QString path = TypedPath();
    if (QFileInfo(path).isFile() && path != m_Datei.GetPath())
        Vorschau(path);
}

void CFileDialogImportMIT::OnVorschau()
{
    Vorschau(ChosenPath());
}

QString CFileDialogImportMIT::TypedPath() const
{
    QString name = m_pName ? m_pName->text().trimmed() : QString();
    // Empty, or the pattern the dialog opens with: nothing typed.
    if (name.isEmpty() || name.contains(u'*'))
        return {};
    if (name.startsWith(QStringLiteral("~/")))
        name = QDir::homePath() + name.mid(1);
    QString path = m_pDateien->directory().absoluteFilePath(name);
    // As the dialog itself does: a name without a suffix is a device file.
    if (!QFileInfo::exists(path) && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".mit");
    return path;
}

QString CFileDialogImportMIT::ChosenPath() const
{
    // The name field holds the file clicked in the list or the name typed
    // after it.
    const QString typed = TypedPath();
    if (!typed.isEmpty())
        return typed;
    const QStringList files = m_pDateien->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void CFileDialogImportMIT::Vorschau(const QString& path)
{
    bool ok = false;
    {
        const CWaitCursor wait;
        ok = m_Datei.Read(path);
    }
    if (!ok) {
        m_strVorschau = m_Datei.Fehler().isEmpty() ? CMITDatei::FalschesFormatText() : m_Datei.Fehler();
        ShowVorschau();
        return;
    }
    m_strVorschau = m_Datei.Zeilen();
    FillOrtCombo();
    ShowVorschau();
}

void CFileDialogImportMIT::FillOrtCombo()
{
    m_pOrt->clear();
    m_strOrt = kAlleOrte;
    m_pOrt->addItem(kAlleOrte);
    m_pOrt->addItems(m_Datei.m_listOrte);
    m_pOrt->setCurrentIndex(0);
    m_pOrt->setEnabled(!m_Datei.m_listOrte.isEmpty());
}

QString CFileDialogImportMIT::Filter() const
{
    return m_pOrt->currentIndex() > 0 ? m_pOrt->currentText() : QString();
}

void CFileDialogImportMIT::OnSelchangeOrt(int)
{
    m_strOrt = m_pOrt->currentText();
    m_strVorschau = m_Datei.SelectOrt(Filter());
    ShowVorschau();
}

void CFileDialogImportMIT::ShowVorschau()
{
    QString text = m_strVorschau;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_pVorschau->setPlainText(text);
}

void CFileDialogImportMIT::OnDateiGewaehlt()
{
    // The file chosen now is read again: the preview may show another file,
    // or this one before it changed.
    const QString path = ChosenPath();
    m_strPfad = path;
    RememberFolderOf(FileKind::Geraet, path);
    CMITDatei gewaehlt;
    {
        const CWaitCursor wait;
        m_bFormatOK = gewaehlt.Read(path);
    }
    m_strFehler = gewaehlt.Fehler();
    m_arrPunkte.RemoveAll();
    if (m_bFormatOK) {
        if (path == m_Datei.GetPath() && m_pOrt->currentIndex() > 0)
            gewaehlt.SelectOrt(Filter());
        m_arrPunkte = std::move(gewaehlt.m_arrPunkte);
    }
    accept();
}
