#include "Translate_u.h"

#include "Language_u.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString TranslationFolder = QStringLiteral(":/i18n");
const QString GameTranslationPrefix = QStringLiteral("orbivane_");
const QString GameTranslatorName = QStringLiteral("OrbivaneTranslator");

// Loads File into a translator that the application owns and asks; nothing when there is none.
void InstallTranslator(const QString& File, const QString& Folder) {
  auto* Translator = new QTranslator(QCoreApplication::instance());
  Translator->setObjectName(GameTranslatorName);
  if (Translator->load(File, Folder)) {
    QCoreApplication::installTranslator(Translator);
  } else {
    delete Translator;
  }
}

} // namespace

std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> Languages = {SourceLanguage};
  const QStringList Files =
      QDir(TranslationFolder)
          .entryList({GameTranslationPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
  for (const QString& File : Files) {
    Languages.push_back(File.mid(GameTranslationPrefix.size()).chopped(3).toStdString());
  }
  return Languages;
}

void InstallTranslations(const std::string& Language) {
  for (QTranslator* Old : QCoreApplication::instance()->findChildren<QTranslator*>(GameTranslatorName)) {
    QCoreApplication::removeTranslator(Old);
    delete Old;
  }
  if (Language == SourceLanguage) {
    return;
  }
  const QString Name = QString::fromStdString(Language);
  InstallTranslator(QStringLiteral("qtbase_") + Name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  InstallTranslator(GameTranslationPrefix + Name, TranslationFolder);
}

QString TranslatedText(const TMessage& M) {
  if (M.Context.empty()) {
    return QString::fromStdString(M.Source);
  }
  std::vector<std::string> Args;
  Args.reserve(M.Args.size());
  for (const TMessage& Arg : M.Args) {
    Args.push_back(TranslatedText(Arg).toStdString());
  }
  const QString Template = QCoreApplication::translate(M.Context.c_str(), M.Source.c_str(), nullptr, M.Count);
  return QString::fromStdString(FillTemplate(Template.toStdString(), Args, M.Count));
}
