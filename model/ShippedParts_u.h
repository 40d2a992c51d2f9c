// The parts the game ships, in the player's language: their headings, names and descriptions are
// entries of the catalogue, and their data sheets show the figures in the player's number format. A
// part file a teacher wrote (a name the catalogue does not know) is shown as its writer wrote it.
#pragma once

#include "Message_u.h"
#include "NumberFormat_u.h"

#include <string>
#include <vector>

// Name as the player reads it: a shipped part's name from the catalogue, any other as written.
TMessage PartNameText(const std::string& Name);

// The data sheet of a part file's lines, line for line, in English exactly as written. When the file
// names a shipped part, each text the catalogue knows is translated, each "caption: value" line
// written as the shipped files write it reads "%1: %2" with its caption translated, and each figure
// written in the game's own pattern ("320,000 gal", "$50,000,000") comes in Fmt's separators.
std::vector<TMessage> PartSheetMessages(const std::vector<std::string>& Lines, const TNumberFormat& Fmt);
std::vector<TMessage> PartSheetMessages(const std::vector<std::string>& Lines);
