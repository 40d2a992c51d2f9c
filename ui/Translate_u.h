// The game in the player's language: the translations it embeds, loading one, and the model's
// message templates as the player reads them.
#pragma once

#include "Language_u.h"
#include "Message_u.h"

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

// English, the language the game is written in, then each language it embeds a translation for.
std::vector<std::string> ShippedLanguages();
// The system's language settings: the environment's, and the desktop's display languages, which
// Windows keeps outside the environment.
TLanguageEnvironment SystemLanguageSettings();
// Makes Language (one of ShippedLanguages) the language of every text translated from now on, Qt's
// own dialogs and buttons included; a language chosen before is let go.
void InstallTranslations(const std::string& Language);
// The language the game speaks now, for a voice that reads its texts aloud. Any thread may ask.
QLocale SpokenLocale();
// M translated into the loaded language, then filled with its arguments, translated the same way.
QString TranslatedText(const TMessage& M);
// M in Language (one of ShippedLanguages) without the application's translators: for what the
// program says before its application object exists.
QString TranslatedTextIn(const std::string& Language, const TMessage& M);
