// The mission model: missions, part files, the evaluation of a design, and the texts of the review
// board and the mission report. Pure standard C++; no user-interface code. Callers include this one
// header; each job lives in a file of its own.
#pragma once

#include "AssetLookup_u.h"
#include "Evaluation_u.h"
#include "Message_u.h"
#include "MissionCatalogue_u.h"
#include "MissionReport_u.h"
#include "PartFile_u.h"
#include "ReviewRules_u.h"
#include "ReviewTexts_u.h"
