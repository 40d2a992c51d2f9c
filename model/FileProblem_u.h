// What is wrong with a path where the game expects a file it can read, in words for the player:
// "missing" alone does not help a teacher whose file is a folder, a broken link or locked away.
#pragma once

#include "Message_u.h"

#include <optional>
#include <string>

// Empty when Path names a regular file (a link is followed) that this program may read; otherwise
// what is wrong with it, such as "missing", "a folder, not a file", "a link that loops back on
// itself", "a link to ... which is missing" or "not readable (Permission denied)".
std::string FileProblem(const std::string& Path);
// The same problem as a message template for a window to translate; none for a readable file.
std::optional<TMessage> FileProblemMessage(const std::string& Path);
