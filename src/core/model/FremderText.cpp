/*
 * Collects the texts a Windows-1252 file cannot hold and turns them into the question asked before
 * writing. Add keeps each text once through m_index, which maps a text to its position in m_texte.
 * It adds the place to that entry and merges the text's characters into m_zeichen in first-met
 * order. FremdeTexteFrage then reads Texte and Zeichen to list every text with its places and each
 * character with its token.
 */
#include "core/model/FremderText.h"

#include "core/model/Windows1252.h"

#include <QStringList>

#include <algorithm>

FremdeTexte::Stelle FremdeTexte::Add(const QString& text, const QString& satz, const QString& feld)
{
    const auto bekannt = m_index.constFind(text);
    // An index equal to the current count marks a text not met before.
    size_t index = bekannt != m_index.constEnd() ? *bekannt : m_texte.size();
    if (index == m_texte.size()) {
        m_texte.push_back({text, FremdeZeichen(text), {}});
        m_index.insert(text, index);
        for (const char32_t c : m_texte.back().zeichen) {
            if (std::find(m_zeichen.begin(), m_zeichen.end(), c) == m_zeichen.end())
                m_zeichen.push_back(c);
        }
    }
    std::vector<FremderOrt>& orte = m_texte[index].orte;
    orte.push_back({satz, feld});
    // A Stelle holds positions, not references, so it stays usable after later Adds grow the
    // vectors.
    return {index, orte.size() - 1};
}

namespace {

// "Feld \"Bemerkungen\"", "Felder \"Gegenpol 1\", \"Gegenpol 2\" und \"Gegenpol 4\"".
QString FelderText(const QStringList& felder)
{
    // Three fields "A", "B", "C" give: Felder "A", "B" und "C".
    QString text = felder.size() == 1 ? QStringLiteral("Feld ") : QStringLiteral("Felder ");
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            text += i + 1 == felder.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        text += u'"' + felder[i] + u'"';
    }
    return text;
}

// The places of a text, a line each; the fields of one record in one line.
QString OrteText(const std::vector<FremderOrt>& orte)
{
    QString text;
    // Only neighbouring places with the same record share a line: places in records R, R, S, R
    // give three lines.
    for (size_t i = 0; i < orte.size();) {
        QStringList felder;
        size_t j = i;
        for (; j < orte.size() && orte[j].satz == orte[i].satz; ++j)
            felder.append(orte[j].feld);
        text += QStringLiteral("    ");
        if (!orte[i].satz.isEmpty())
            text += orte[i].satz + QStringLiteral(", ");
        text += FelderText(felder) + u'\n';
        i = j;
    }
    return text;
}

} // namespace

QString FremdeTexteFrage(const FremdeTexte& texte, const QString& hinweis)
{
    QString frage = QString::fromUtf8("Gespeicherte Texte enthalten Zeichen,\n"
                                      "die die Datei nicht aufnehmen kann:\n\n");
    for (const FremderText& text : texte.Texte()) {
        frage += QStringLiteral("Text \"%1\" mit %2:\n").arg(SichtbarerText(text.text), ZeichenListe(text.zeichen));
        frage += OrteText(text.orte);
    }

    // Every character with what the file holds in its place, as many as
    // one needs to see the rule; the rule covers the rest.
    frage += QString::fromUtf8("\nDie Datei enthält an Stelle jedes dieser Zeichen seinen Code:\n");
    const std::vector<char32_t>& zeichen = texte.Zeichen();
    // With 13 characters, 10 are named with their tokens and the last line reads "und 3 weitere
    // Zeichen ebenso".
    const size_t gezeigt = std::min(zeichen.size(), FremdeTexte::kGenannteZeichen);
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
