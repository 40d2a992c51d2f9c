// Whether a text a player reads holds a figure fit to read, for the flight tests with and without Qt.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

// No INF or NAN, and no figure of more than 15 digits before its decimal point.
inline ::testing::AssertionResult Readable(const std::string& Text) {
  std::string Lower = Text;
  std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return std::tolower(C); });
  if (Lower.find("inf") != std::string::npos || Lower.find("nan") != std::string::npos) {
    return ::testing::AssertionFailure() << "\"" << Text << "\" is not a figure";
  }
  int Digits = 0;
  for (const char C : Text) {
    if (std::isdigit(static_cast<unsigned char>(C)) != 0) {
      ++Digits;
    } else if (C != ',') {
      Digits = 0;
    }
    if (Digits > 15) {
      return ::testing::AssertionFailure() << "\"" << Text << "\" holds a figure too long to read";
    }
  }
  return ::testing::AssertionSuccess();
}
