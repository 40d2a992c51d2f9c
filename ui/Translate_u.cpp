/*
 * Installs the translators of a chosen language and turns messages into text. InstallTranslations
 * replaces the earlier translators and records the language under InstalledMutex, where
 * SpokenLocale reads it. TranslatedText asks the installed translators, while TranslatedTextIn
 * loads one of its own for a single call and leaves the application's alone. Both go through
 * TranslatedWith, which differs only in the lookup it is given.
 */
#include "Translate_u.h"

#include "Language_u.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

namespace {

const QString TranslationFolder = QStringLiteral(":/i18n");
const QString GameTranslationPrefix = QStringLiteral("orbivane_");
const QString GameTranslatorName = QStringLiteral("OrbivaneTranslator");

// The language installed last; the speech thread asks for it too.
QMutex InstalledMutex;
// The string is built on the first call, not at program start. The reference leads to shared
// state, so callers hold InstalledMutex while they use it.
std::string& InstalledLanguage() {
  static std::string Language = SourceLanguage;
  return Language;
}

// Loads File into a translator that the application owns and asks; nothing when there is none.
void InstallTranslator(const QString& File, const QString& Folder) {
  auto* Translator = new QTranslator(QCoreApplication::instance());
  // The name is how InstallTranslations finds this translator again among the application's
  // children.
  Translator->setObjectName(GameTranslatorName);
  if (Translator->load(File, Folder)) {
    QCoreApplication::installTranslator(Translator);
  } else {
    delete Translator;
  }
}

// M with its template and each argument's put into words by Translate, then filled.
template <typename TTranslate> QString TranslatedWith(const TMessage& M, const TTranslate& Translate) {
  // A message without a context is taken literally: it is neither looked up nor filled.
  if (M.Context.empty()) {
    return QString::fromStdString(M.Source);
  }
  std::vector<std::string> Args;
  Args.reserve(M.Args.size());
  for (const TMessage& Arg : M.Args) {
    // An argument can be a message with arguments of its own, so it takes the same path before it
    // goes into the template.
    Args.push_back(TranslatedWith(Arg, Translate).toStdString());
  }
  return QString::fromStdString(FillTemplate(Translate(M).toStdString(), Args, M.Count));
}

} // namespace

std::vector<std::string> ShippedLanguages() {
  // The source language needs no .qm file, so it is added by hand and comes first; the others
  // follow in order of file name.
  std::vector<std::string> Languages = {SourceLanguage};
  const QStringList Files =
      QDir(TranslationFolder)
          .entryList({GameTranslationPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
  for (const QString& File : Files) {
    // Cuts the prefix and the three characters of ".qm": "orbivane_de.qm" becomes "de".
    Languages.push_back(File.mid(GameTranslationPrefix.size()).chopped(3).toStdString());
  }
  return Languages;
}

TLanguageEnvironment SystemLanguageSettings() {
  TLanguageEnvironment Settings = LanguageEnvironment();
  for (const QString& Language : QLocale::system().uiLanguages()) {
    Settings.Desktop.push_back(Language.toStdString());
  }
  return Settings;
}

void InstallTranslations(const std::string& Language) {
  // findChildren returns a list of its own, so deleting the children during the loop does not
  // disturb it.
  for (QTranslator* Old : QCoreApplication::instance()->findChildren<QTranslator*>(GameTranslatorName)) {
    QCoreApplication::removeTranslator(Old);
    delete Old;
  }
  {
    // The lock covers only the assignment. Installing a translator sends a language change event,
    // and QMutex is not recursive, so a handler that called SpokenLocale under this lock would
    // wait for ever.
    const QMutexLocker Lock(&InstalledMutex);
    InstalledLanguage() = Language;
  }
  if (Language == SourceLanguage) {
    return;
  }
  const QString Name = QString::fromStdString(Language);
  // Qt asks the translator installed last first, so the game's own file goes in after Qt's and its
  // texts win.
  InstallTranslator(QStringLiteral("qtbase_") + Name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  InstallTranslator(GameTranslationPrefix + Name, TranslationFolder);
}

QLocale SpokenLocale() {
  const QMutexLocker Lock(&InstalledMutex);
  return QLocale(QString::fromStdString(InstalledLanguage()));
}

QString TranslatedText(const TMessage& M) {
  return TranslatedWith(M, [](const TMessage& Each) {
    return QCoreApplication::translate(Each.Context.c_str(), Each.Source.c_str(), nullptr, Each.Count);
  });
}

QString TranslatedTextIn(const std::string& Language, const TMessage& M) {
  QTranslator Translator;
  if (Language == SourceLanguage ||
      !Translator.load(GameTranslationPrefix + QString::fromStdString(Language), TranslationFolder)) {
    return QString::fromStdString(EnglishText(M));
  }
  return TranslatedWith(M, [&Translator](const TMessage& Each) {
    const QString Text = Translator.translate(Each.Context.c_str(), Each.Source.c_str(), nullptr, Each.Count);
    // QTranslator returns an empty text for a message it does not know, whereas
    // QCoreApplication::translate returns the source; this gives both paths the same fallback.
    return Text.isEmpty() ? QString::fromStdString(Each.Source) : Text;
  });
}
