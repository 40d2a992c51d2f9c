// The part-file reader alone: any bytes give a record of finite, non-negative figures, and every
// value that SplitValue accepts is a finite, non-negative number with a compact unit.
#include "FuzzChecks.h"
#include "MissionPlan_u.h"

#include <cmath>
#include <string>

namespace {

void RequireReadableFigure(double Figure, const char* Name) {
  // The sign test alone would let positive infinity through, so isfinite is needed as well.
  Require(std::isfinite(Figure) && Figure >= 0, "part-file figure finite and not negative", Name);
}

void CheckSplitValue(const std::string& Line) {
  const auto Colon = Line.find(':');
  // Neither outcome allows -1, so a SplitValue that leaves Value untouched fails the check below
  // whether it returns true or false.
  double Value = -1;
  std::string UnitName;
  // Only the text after the first colon is split: "Mass: 5 kg" passes on " 5 kg". A line without a
  // colon goes in whole.
  const bool Read = SplitValue(Colon == std::string::npos ? Line : Line.substr(Colon + 1), Value, UnitName);
  Require(Read ? std::isfinite(Value) && Value >= 0 : Value == 0, "SplitValue gives a finite value or 0",
          Line);
  Require(UnitName.find_first_of(" \t$,") == std::string::npos, "unit text is compact", UnitName);
}

} // namespace

int FuzzPartFile(const uint8_t* Data, size_t Size) {
  // The explicit length keeps zero bytes inside the input.
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  const std::vector<std::string> Lines = SplitLines(Text);
  for (const std::string& Line : Lines) {
    Require(Line.find_first_of("\r\n") == std::string::npos, "a line holds no line end", Line);
    CheckSplitValue(Line);
  }
  // Lines that SplitValue refused are parsed too, so the figures must stay finite and non-negative
  // even for malformed input.
  const TPartSpec Spec = ParsePartLines(Lines);
  RequireReadableFigure(Spec.MassKg, "MassKg");
  RequireReadableFigure(Spec.MaxPayloadT, "MaxPayloadT");
  RequireReadableFigure(Spec.FuelGal, "FuelGal");
  RequireReadableFigure(Spec.ThrustN, "ThrustN");
  RequireReadableFigure(Spec.BurnGalPerS, "BurnGalPerS");
  RequireReadableFigure(Spec.CostM, "CostM");
  return 0;
}

#ifdef ORBIVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  return FuzzPartFile(Data, Size);
}
#endif
