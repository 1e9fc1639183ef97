#include "core/model/FeldTokens.h"

#include "core/model/CKonvert.h"
#include "core/model/Windows1252.h"

QString MitTokens(const QString& text)
{
    return MitZeichenTokens(CKonvert::Escape(text));
}

QString TokensZurueck(QStringView feld)
{
    QString text = feld.toString();
    // Every token starts with "{#"; most fields hold none.
    if (text.contains(QLatin1String("{#"))) {
        CKonvert::Unescape(text);
        ZeichenTokensZurueck(text);
    }
    return text;
}
