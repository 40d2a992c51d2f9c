// The fixed catalogue of three missions, and how amounts of money read on the review board.
#pragma once

#include "Message_u.h"

#include <string>

struct TMissionSpec {
  std::string Name;
  std::string Destination;
  double PayloadT = 0;
  double PayloadCostM = 0;
  double BudgetM = 0;
  double FuelNeededGal = 0;
  std::string Brief;
  std::string RealMission;
};
inline constexpr int MissionCount = 3;
TMissionSpec GetMission(int Index);
std::string Money(double ValueM);
// A text of the catalogue as the message a window translates; the English text is the template.
TMessage CatalogueText(const std::string& Text);
