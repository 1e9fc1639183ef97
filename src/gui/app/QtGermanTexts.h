#pragma once
// Qt's own dialogs (printer set-up, file choice, the buttons of message
// boxes) speak German like the rest of the program: Qt's German translations,
// where installed (Debian package qt6-translations-l10n).

class QTranslator;

// Loads Qt's German texts into `translator` and installs it on the running
// application; false when they are not installed (Qt's English texts stay).
bool InstallQtGermanTexts(QTranslator& translator);
