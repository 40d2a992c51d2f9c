/*
 * Prints a broken rule and aborts, and scans text for non-finite words and overlong digit runs;
 * the scans only return a verdict, which the caller passes to Require.
 */
#include "FuzzChecks.h"

#include <cstdio>
#include <cstdlib>

void Require(bool Condition, std::string_view What, std::string_view Detail) {
  if (Condition) {
    return;
  }
  // The views need not end in a zero byte, so their lengths bound the output.
  std::fprintf(stderr, "Broken rule: %.*s\n%.*s\n", static_cast<int>(What.size()), What.data(),
               static_cast<int>(Detail.size()), Detail.data());
  std::abort();
}

namespace {

bool IsLetter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

std::string Lowered(std::string_view Word) {
  std::string Result(Word);
  for (char& C : Result) {
    if (C >= 'A' && C <= 'Z') {
      C = static_cast<char>(C - 'A' + 'a');
    }
  }
  return Result;
}

} // namespace

bool ShowsNoNonFinite(std::string_view Text) {
  size_t I = 0;
  while (I < Text.size()) {
    if (!IsLetter(Text[I])) {
      ++I;
      continue;
    }
    const size_t Start = I;
    while (I < Text.size() && IsLetter(Text[I])) {
      ++I;
    }
    // Whole words are compared, so "info" passes while "-INF" is caught.
    const std::string Word = Lowered(Text.substr(Start, I - Start));
    if (Word == "inf" || Word == "infinity" || Word == "nan") {
      return false;
    }
  }
  return true;
}

bool ShowsNoLongFigure(std::string_view Text, int MaxDigits) {
  int Run = 0;
  for (const char C : Text) {
    // With MaxDigits 3, "1,234" reaches 4 and fails, while "123 456" restarts at the space and
    // passes.
    Run = (C >= '0' && C <= '9') ? Run + 1 : (C == ',' || C == '.' ? Run : 0);
    if (Run > MaxDigits) {
      return false;
    }
  }
  return true;
}
