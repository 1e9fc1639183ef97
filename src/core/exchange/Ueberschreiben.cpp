/*
 * Asks before a chosen save path is replaced, and refuses a folder outright.
 */
#include "core/exchange/Ueberschreiben.h"

#include "core/platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>

bool UeberschreibenErlaubt(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir()) {
        ShowMessage(QString::fromUtf8("%1 ist ein Verzeichnis.\nBitte wählen Sie einen anderen Dateinamen.")
                        .arg(QDir::toNativeSeparators(pfad)),
                    MsgIcon::Exclamation);
        return false;
    }
    // exists() follows links, so a dangling link reports false; isSymLink() still leads it to the
    // question.
    if (!info.exists() && !info.isSymLink())
        return true;
    return ShowMessage(QString::fromUtf8("Die Datei existiert bereits. Soll sie überschrieben werden?\n"),
                       MsgIcon::Question, MsgButtons::YesNo)
           == MsgAnswer::Yes;
}
