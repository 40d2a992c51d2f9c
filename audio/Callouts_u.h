// The words of each callout in the player's language, its figures in the player's number format.
#pragma once

#include "Sonification_u.h"

#include <QString>

QString CalloutText(const TCallout& Callout);
