#include "CommandLine_u.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

std::string PointerToHelp() {
  return " (see 'orbivane --help')";
}

std::string Escaped(unsigned char Byte) {
  static const char Hex[] = "0123456789abcdef";
  return {'\\', 'x', Hex[Byte >> 4], Hex[Byte & 15]};
}

// The length of the UTF-8 sequence at Start that encodes a printable character (U+00A0 and up),
// or 0 when the bytes there are not one.
size_t PrintableSequenceAt(const std::string& Text, size_t Start) {
  const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char Lead = Byte(Start);
  const size_t Length = Lead >= 0xF0 && Lead <= 0xF4 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC2 ? 2 : 0;
  if (Length == 0 || Lead > 0xF4 || Start + Length > Text.size()) {
    return 0;
  }
  uint32_t Code = Lead & (0x7F >> Length);
  for (size_t I = 1; I < Length; ++I) {
    if ((Byte(Start + I) & 0xC0) != 0x80) {
      return 0;
    }
    Code = Code << 6 | (Byte(Start + I) & 0x3F);
  }
  const uint32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool Valid = Code >= Shortest[Length] && Code <= 0x10FFFF && (Code < 0xD800 || Code > 0xDFFF);
  return Valid && Code >= 0xA0 ? Length : 0;
}

// The argument split into what each of its characters shows as.
std::vector<std::string> ShownCharacters(const std::string& Argument) {
  std::vector<std::string> Shown;
  for (size_t I = 0; I < Argument.size();) {
    const auto Byte = static_cast<unsigned char>(Argument[I]);
    const size_t Sequence = Byte >= 0x80 ? PrintableSequenceAt(Argument, I) : 0;
    if (Sequence > 0) {
      Shown.push_back(Argument.substr(I, Sequence));
      I += Sequence;
    } else {
      Shown.push_back(Byte < 0x20 || Byte >= 0x7F ? Escaped(Byte) : std::string(1, Argument[I]));
      ++I;
    }
  }
  return Shown;
}

// --mute and --audio-guidance start the game, each at most once, in any order.
bool ReadGameOptions(const std::vector<std::string>& Args, TCommandLine& Line) {
  for (const std::string& Option : Args) {
    bool& Flag = Option == "--mute" ? Line.Mute : Line.AudioGuidance;
    if ((Option != "--mute" && Option != "--audio-guidance") || Flag) {
      return false;
    }
    Flag = true;
  }
  return true;
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  TCommandLine Game;
  if (ReadGameOptions(Args, Game)) {
    return Game;
  }
  if (Args.size() > 1) {
    return {TCommand::cmWrong,
            "orbivane: give at most one option, or --mute and --audio-guidance" + PointerToHelp()};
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
  return {TCommand::cmWrong, "orbivane: unknown option '" + ShownArgument(Option) + "'" + PointerToHelp()};
}

std::string HelpText() {
  return "Usage: orbivane [OPTION]\n"
         "Design a Moon rocket, launch it and land it on the Moon.\n"
         "Without an option the game starts.\n"
         "\n"
         "  --mute            start the game without sound, whatever the settings say\n"
         "  --audio-guidance  start the game with audio guidance: the flights' tones and\n"
         "                    spoken callouts (Ctrl+M turns all sound on and off)\n"
         "  --check           check that every picture and part file is found and can be\n"
         "                    read; print one line for each file that cannot, then exit\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "Exit status: 0 when all is well; 1 when --check finds a missing or broken file,\n"
         "when the output cannot be written, or without a graphical display; 2 for a wrong option.\n";
}

std::string VersionText() {
  return "orbivane " ORBIVANE_VERSION "\n";
}

std::string ShownArgument(const std::string& Argument) {
  const std::vector<std::string> Characters = ShownCharacters(Argument);
  // An escape shows as four characters; a UTF-8 sequence as one.
  const auto Width = [](const std::string& Character) { return Character[0] == '\\' ? Character.size() : 1; };
  size_t Total = 0;
  for (const std::string& Character : Characters) {
    Total += Width(Character);
  }
  const std::string Ellipsis = "...";
  const size_t Room = Total <= MaxShownArgument ? Total : MaxShownArgument - Ellipsis.size();
  std::string Shown;
  size_t Count = 0;
  for (const std::string& Character : Characters) {
    if (Count + Width(Character) > Room) {
      return Shown + Ellipsis;
    }
    Shown += Character;
    Count += Width(Character);
  }
  return Shown;
}

int Written(std::ostream& Out, int Status) {
  errno = 0;
  Out.flush();
  if (Out) {
    return Status;
  }
  std::cerr << "orbivane: the output could not be written" << (errno != 0 ? ": " : "")
            << (errno != 0 ? std::strerror(errno) : "") << '\n';
  return ExitOutputFailed;
}
