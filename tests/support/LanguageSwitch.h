// Switching the game's language in a test as the start screen does, and telling the
// pseudo-language's texts from any other.
#pragma once

#include "Translate_u.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <string>

inline const std::string PseudoLanguage = "en_XA";

// The pseudo-language brackets every text it translates, after any leading blanks.
inline bool IsPseudo(const QString& Text) {
  const QString Trimmed = Text.trimmed();
  return Trimmed.startsWith(QLatin1Char('[')) && Trimmed.endsWith(QLatin1Char(']'));
}

// The windows hear of the new language through their event, as when a pupil picks one.
inline void Speak(const std::string& Language) {
  InstallTranslations(Language);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
