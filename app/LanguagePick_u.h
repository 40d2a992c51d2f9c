// The language the player picked in the start screen's list, kept with the player's other settings
// so that the next start speaks it too. Nothing is kept unless the player picks.
#pragma once

#include <string>

// The code of the picked language ("de"), empty when the player picked none or went back to the
// system's language.
std::string PickedLanguage();
// Keeps Language as the player's pick; an empty one forgets the pick.
void StorePickedLanguage(const std::string& Language);
