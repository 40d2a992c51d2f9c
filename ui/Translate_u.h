// The model's message templates as the player reads them: translated into the language the program
// loaded, then filled with their arguments, which are translated the same way.
#pragma once

#include "Message_u.h"

#include <QString>

QString TranslatedText(const TMessage& M);
