#include "core/model/FremderText.h"

#include "core/model/Windows1252.h"

#include <algorithm>

bool FremdeTexte::Add(const QString& satz, const QString& feld, const std::vector<char32_t>& zeichen)
{
    ++m_anzahl;
    for (const char32_t c : zeichen) {
        if (std::find(m_zeichen.begin(), m_zeichen.end(), c) == m_zeichen.end())
            m_zeichen.push_back(c);
    }
    if (m_genannte.size() >= kGenannt)
        return false;
    m_genannte.push_back({satz, feld, zeichen});
    return true;
}

QString FremdeTexteFrage(const FremdeTexte& texte, const QString& hinweis)
{
    QString frage = QString::fromUtf8("Gespeicherte Texte enthalten Zeichen,\n"
                                      "die die Datei nicht aufnehmen kann:\n\n");
    // Each record once, its fields below it: short lines a message box
    // does not break.
    const QString* satz = nullptr;
    for (const FremderText& text : texte.Genannte()) {
        if (!satz || text.satz != *satz)
            frage += text.satz + QStringLiteral(":\n");
        satz = &text.satz;
        frage += QStringLiteral("    Feld \"%1\": %2\n").arg(text.feld, ZeichenListe(text.zeichen));
    }
    const int weitere = texte.Anzahl() - static_cast<int>(texte.Genannte().size());
    if (weitere > 0)
        frage += QStringLiteral("und %1 weitere %2\n").arg(weitere).arg(weitere == 1 ? QStringLiteral("Text") : QStringLiteral("Texte"));

    // Every character with what the file holds in its place, as many as a
    // message box can show; the rule covers the rest.
    frage += QString::fromUtf8("\nDie Datei enthält an Stelle jedes dieser Zeichen seinen Code:\n");
    const std::vector<char32_t>& zeichen = texte.Zeichen();
    const size_t gezeigt = std::min(zeichen.size(), FremdeTexte::kGenannt);
    for (size_t i = 0; i < gezeigt; ++i)
        frage += QStringLiteral("    %1 als %2\n").arg(ZeichenBenennung(zeichen[i]), ZeichenToken(zeichen[i]));
    if (gezeigt < zeichen.size())
        frage += QStringLiteral("und %1 weitere Zeichen ebenso\n").arg(zeichen.size() - gezeigt);
    if (!hinweis.isEmpty())
        frage += hinweis + u'\n';
    frage += QString::fromUtf8("Die gespeicherten Texte bleiben, wie sie sind.\n\n"
                               "Soll die Datei so geschrieben werden?");
    return frage;
}
