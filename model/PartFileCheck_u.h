// The strict reading of a part file. The grammar reads every line it can and skips the rest, so a
// figure written in a way it does not expect ("16 tonnes", "1e308", "16,5 t", "-400 kN") comes out
// as another figure without a word. Here such a file is refused instead, with the line that says
// why; a file written as the grammar means it passes with the figures the grammar gives.
#pragma once

#include "FileProblem_u.h"
#include "PartFile_u.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Which part a file describes: the design window asks for a hull and for a thruster type.
enum class TPartKind { pkHull, pkThruster };

// A part file is a few lines of text; anything far larger is not one, and is refused before it is
// read whole.
inline constexpr std::uintmax_t MaxPartFileBytes = 64 * 1024;
inline constexpr std::size_t MaxPartLineLength = 1000;
// No figure of a part file, nor any run of digits in its notes, may be longer than the game shows.
inline constexpr int MaxPartFigureDigits = 15;

// What a field of a part file may hold, in the unit of the record: outside these a figure is
// refused. Low is excluded when LowExcluded (a mass of 0 is no mass); High is always included.
struct TPartBound {
  TPartField Field;
  double Low;
  bool LowExcluded;
  double High;
};
// Masses up to the heaviest stage ever flown and beyond; tanks up to 10 million gallons; thrust up
// to 100,000 kN; burn rates from 1 to 100,000 gal/s; a price from $1,000 up to $100 billion.
inline constexpr TPartBound PartBounds[] = {
    {TPartField::pfMass, 0, true, 10000 * 1000.0}, {TPartField::pfPayload, 0, false, 10000},
    {TPartField::pfFuel, 0, true, 10000000},       {TPartField::pfThrust, 0, true, 100000 * 1000.0},
    {TPartField::pfBurn, 1, false, 100000},        {TPartField::pfCost, 0.001, false, 100000},
};

// Why a part file cannot be taken as its writer meant it. Line is 1 for the first line, 0 when the
// fault lies with the file as a whole (too large, a line that is missing).
struct TPartFault {
  TPartFault() = default;
  // A fault given as its English sentence alone, shown as it stands.
  TPartFault(std::size_t Where, std::string Sentence) : Line(Where), Text(std::move(Sentence)) {}
  TPartFault(std::size_t Where, TMessage Sentence);

  std::size_t Line = 0;
  std::string Text; // a sentence without the file's name, such as "the mass "16 tonnes" is in ..."
  TMessage Reason;  // the same sentence as a message template; none for a fault given as text alone
};

// The first fault of a part file's lines, read as a part of Kind; Spec is what the grammar read
// from them. Nothing when the file can be used as it stands.
std::optional<TPartFault> PartFileFault(const std::vector<std::string>& Lines, const TPartSpec& Spec,
                                        TPartKind Kind);
// The fault of a file of Size bytes that is too large to be a part file, if it is.
std::optional<TPartFault> PartFileSizeFault(std::uintmax_t Size);
// "line N: ..." (without "line N: " for the file as a whole).
std::string PartFaultReason(const TPartFault& Fault);
TMessage PartFaultReasonMessage(const TPartFault& Fault);
// "Part data file PATH cannot be used: " and the reason.
std::string PartFaultMessage(const std::string& Path, const TPartFault& Fault);
// What the game makes of the part file at Path, read strictly as a part of Kind.
struct TStrictPartRead {
  std::optional<TPartSpec> Spec;  // the record, when the file can be used
  std::vector<std::string> Lines; // the file's lines, when it can be used
  bool Missing = false;           // nothing is there at all
  std::string Reason;             // otherwise why not: "it is a folder, not a file.", "line 2: ..."
  std::string Problem;            // the same, naming the file
  TMessage ReasonMessage;         // Reason and Problem as message templates
  TMessage ProblemMessage;
};
TStrictPartRead ReadPartFileStrictly(const std::string& Path, TPartKind Kind);

// A value as a message quotes it: cut where it grows too long to read, so a 300-digit figure shows
// its first digits only.
std::string QuotedValue(const std::string& Value);
