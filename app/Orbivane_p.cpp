// Orbivane: design a Moon rocket, launch it, fly it to the Moon and read the mission report.
#include "AssetCheck_u.h"
#include "ClassResultsCli_u.h"
#include "ClassView_u.h"
#include "CommandLine_u.h"
#include "LanguagePick_u.h"
#include "NoDisplay_u.h"
#include "ScreenRoom_u.h"
#include "SoundMixer_u.h"
#include "Translate_u.h"
#include "Windows_u.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>
#include <memory>

#ifdef _WIN32
#include "ParentConsole_u.h"
#endif

namespace {

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv, const std::string& Language) {
  const TDisplayGuard Guard(TranslatedTextIn(Language, NoDisplayMessage()).toStdString());
  auto App = std::make_unique<QApplication>(argc, argv);
  InstallTranslations(Language);
  return App;
}

// An application without a display that speaks Language, for what the program prints.
std::unique_ptr<QCoreApplication> MakeTextApplication(int& argc, char** argv, const std::string& Language) {
  auto App = std::make_unique<QCoreApplication>(argc, argv);
  InstallTranslations(Language);
  return App;
}

std::string Said(const TMessage& M) {
  return TranslatedText(M).toStdString();
}

// The help, in the language the run speaks.
int RunHelp(int& argc, char** argv, const std::string& Language) {
  const std::unique_ptr<QCoreApplication> App = MakeTextApplication(argc, argv, Language);
  std::cout << HelpText(Said);
  return Written(std::cout, ExitOk);
}

// A wrong command line is said in one line, in Language.
int RunWrong(const std::string& Language, const TMessage& Error) {
  std::cerr << ErrorLine(Error, [&Language](const TMessage& M) {
    return TranslatedTextIn(Language, M).toStdString();
  }) << '\n';
  return ExitWrongOption;
}

int RunGame(int& argc, char** argv, const TCommandLine& Line, const std::string& Language,
            const std::string& Picked) {
  const std::unique_ptr<QApplication> App = MakeApplication(argc, argv, Language);
  SetUpOrbivaneApplication();
  TSoundSettings Sound = SoundMixer().Settings();
  Sound.Enabled = Sound.Enabled && !Line.Mute;
  Sound.Guidance = Sound.Guidance || Line.AudioGuidance;
  SoundMixer().ApplySettings(Sound);
  TOrbivaneWindows Windows(
      {ResultsFolder(QString::fromStdString(Line.ResultsFolder)), QString::fromStdString(Line.Team)});
  Windows.frmStart.ShowLanguage(Line.Language.empty() ? Picked : Language);
  ShowWithinScreen(Windows.frmStart);
  return QApplication::exec();
}

// The check decodes pictures, which needs Qt's image plug-ins but no display.
int RunCheck(int& argc, char** argv, const std::string& Language) {
  const std::unique_ptr<QCoreApplication> App = MakeTextApplication(argc, argv, Language);
  return Written(std::cout, RunAssetCheck(std::cout));
}

// The class view alone: the program ends when it is closed.
int RunClassResults(int& argc, char** argv, const std::string& Folder, const std::string& Language) {
  const std::unique_ptr<QApplication> App = MakeApplication(argc, argv, Language);
  SetUpOrbivaneApplication();
  QApplication::setQuitOnLastWindowClosed(true);
  TfrmClassResults View(QString::fromStdString(Folder));
  ShowWithinScreen(View);
  return QApplication::exec();
}

int RunExport(int& argc, char** argv, const TCommandLine& Line, const std::string& Language) {
  const std::unique_ptr<QCoreApplication> App = MakeTextApplication(argc, argv, Language);
  return Written(std::cout, RunResultsExport(Line.ResultsFolder, Line.CsvFile, std::cout, std::cerr));
}

} // namespace

int main(int argc, char** argv) {
  // The options are read before any window system is touched, so they work without a display.
  const TCommandLine Line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
#ifdef _WIN32
  if (Line.Command != TCommand::cmGame && Line.Command != TCommand::cmClassResults) {
    UseParentConsole();
  }
#endif
  const std::string Picked = PickedLanguage();
  const TLanguageEnvironment Environment = SystemLanguageSettings();
  const std::vector<std::string> Shipped = ShippedLanguages();
  TMessage LanguageError;
  const std::string Asked = RunLanguage(Line, Picked, Environment, Shipped, LanguageError);
  // An unknown --lang is told in the language the run speaks without it, and so is a wrong option.
  TMessage None;
  const std::string Language =
      Asked.empty() ? RunLanguage(TCommandLine{}, Picked, Environment, Shipped, None) : Asked;
  if (Asked.empty() && Line.Command != TCommand::cmWrong) {
    return RunWrong(Language, LanguageError);
  }
  switch (Line.Command) {
  case TCommand::cmGame:
    return RunGame(argc, argv, Line, Language, Picked);
  case TCommand::cmHelp:
    return RunHelp(argc, argv, Language);
  case TCommand::cmVersion:
    std::cout << VersionText();
    return Written(std::cout, ExitOk);
  case TCommand::cmCheck:
    return RunCheck(argc, argv, Language);
  case TCommand::cmClassResults:
    return RunClassResults(argc, argv, Line.ResultsFolder, Language);
  case TCommand::cmExportResults:
    return RunExport(argc, argv, Line, Language);
  case TCommand::cmWrong:
    break;
  }
  return RunWrong(Language, Line.ErrorMessage);
}
