// What every fuzz target checks and how it fails: a broken rule prints what broke and aborts, which
// libFuzzer records as a finding and the corpus replay test as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

void Require(bool Condition, std::string_view What, std::string_view Detail = {});

// True when no word of Text reads "inf", "infinity" or "nan" in any letter case: the forms in which a
// non-finite double gets printed.
bool ShowsNoNonFinite(std::string_view Text);

// True when no run of digits in Text (grouping commas and decimal points do not end one) is longer
// than MaxDigits: a figure the player can read at a glance.
bool ShowsNoLongFigure(std::string_view Text, int MaxDigits);

// The fuzz targets, one per input kind; each returns 0 as libFuzzer expects.
int FuzzPartFile(const uint8_t* Data, size_t Size);
int FuzzWholePath(const uint8_t* Data, size_t Size);
int FuzzNumberFormat(const uint8_t* Data, size_t Size);
