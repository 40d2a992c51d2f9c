/*
 * Keeps the picked language code under a single key of the player settings.
 */
#include "LanguagePick_u.h"

#include "PlayerSettings_u.h"

namespace {

const QString LanguageKey = QStringLiteral("language/code");

} // namespace

std::string PickedLanguage() {
  return PlayerSettings()->value(LanguageKey).toString().toStdString();
}

void StorePickedLanguage(const std::string& Language) {
  if (Language.empty()) {
    // Removing the key leaves no empty entry behind.
    PlayerSettings()->remove(LanguageKey);
  } else {
    PlayerSettings()->setValue(LanguageKey, QString::fromStdString(Language));
  }
}
