#include "CommandLine_u.h"

namespace {

std::string PointerToHelp() {
  return " (see 'orbivane --help')";
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  if (Args.empty()) {
    return {TCommand::cmGame, ""};
  }
  if (Args.size() > 1) {
    return {TCommand::cmWrong, "orbivane: give at most one option" + PointerToHelp()};
  }
  const std::string& Option = Args.front();
  if (Option == "--help") {
    return {TCommand::cmHelp, ""};
  }
  if (Option == "--version") {
    return {TCommand::cmVersion, ""};
  }
  if (Option == "--check") {
    return {TCommand::cmCheck, ""};
  }
  return {TCommand::cmWrong, "orbivane: unknown option '" + Option + "'" + PointerToHelp()};
}

std::string HelpText() {
  return "Usage: orbivane [OPTION]\n"
         "Design a Moon rocket, launch it and land it on the Moon.\n"
         "Without an option the game starts.\n"
         "\n"
         "  --check     check that every picture and part file is found and can be read;\n"
         "              print one line for each file that cannot, then exit\n"
         "  --help      show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Exit status: 0 when all is well, 1 when --check finds a missing or broken file,\n"
         "2 for a wrong option.\n";
}

std::string VersionText() {
  return "orbivane " ORBIVANE_VERSION "\n";
}
