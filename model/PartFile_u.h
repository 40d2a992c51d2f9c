// Part data files: the text format of a ship hull or a thruster type, read into one record.
#pragma once

#include "Message_u.h"

#include <optional>
#include <string>
#include <vector>

struct TPartSpec {
  std::string Name;
  double MassKg = 0;
  double MaxPayloadT = 0;
  double FuelGal = 0;
  double ThrustN = 0;
  double BurnGalPerS = 0;
  double CostM = 0;
};
bool SplitValue(const std::string& Text, double& Value, std::string& UnitName);
bool LoadPartSpec(const std::string& TextFileName, TPartSpec& Spec);

// LoadPartSpec for a part file given by its full path: the record when it can be used.
std::optional<TPartSpec> LoadPartSpecFile(const std::string& Path);
// Reads part-file lines into a record field by field (the file format without the file); a later line
// for a field overrides an earlier one, an unreadable value keeps it.
TPartSpec ParsePartLines(const std::vector<std::string>& Lines);
// What a part file gives the evaluation: a usable record, or why not.
enum class TPartFileState { psUsable, psMissing, psUnreadable, psNoMass, psNoCost, psNoMassNoCost };
struct TPartFileRead {
  TPartFileState State = TPartFileState::psMissing;
  TPartSpec Spec; // all zeros unless the file could be read
};
// Reads the part file at Path. LoadPartSpec is this at the asset lookup's path.
TPartFileRead ReadPartFile(const std::string& Path);
// Whether a record read from a part file has the positive mass and cost that the evaluation needs.
TPartFileState PartSpecState(const TPartSpec& Spec);
// The player's sentence for a part file at Path that exists but cannot be used; empty for a usable or
// missing file.
std::string PartFileProblem(const std::string& Path, TPartFileState State);
// "Part data file PATH cannot be used: " and the reason, as a message template.
TMessage UnusablePartFile(const std::string& Path, TMessage Reason);
// The same sentence as a message template for a window to translate; none for a usable or missing
// file.
std::optional<TMessage> PartFileProblemMessage(const std::string& Path, TPartFileState State);
// Splits a text file's contents into lines at CR LF, LF or CR, without a leading byte-order mark.
std::vector<std::string> SplitLines(const std::string& Text);

// The fields of a part file, by the record's field they fill.
enum class TPartField { pfName, pfMass, pfPayload, pfFuel, pfThrust, pfBurn, pfCost, pfUnknown };
// The field a key names; Key as the grammar compares it (trimmed, A to Z lowered).
TPartField PartFieldOfKey(const std::string& Key);
// Text without the blanks and control characters around it, as the grammar trims keys and values.
std::string TrimmedPartText(const std::string& Text);
// Text with A to Z lowered and every other byte kept, as the grammar compares keys and units.
std::string LoweredAscii(std::string Text);
