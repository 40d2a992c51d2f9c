/*
 * Condenses a list of results into the numbers behind the class charts. SummariseClass passes over
 * the results once, feeding the mission rows, the score pairs and a map of tallies keyed by design
 * name, then sorts the missions and cuts the designs to the most flown. The results are only read
 * through their pointers, which must not be null.
 */
#include "ClassSummary_u.h"

#include <algorithm>

namespace {

void CountGrade(const TClassResult& R, std::vector<TMissionGrades>& PerMission) {
  auto Row = std::find_if(PerMission.begin(), PerMission.end(),
                          [&](const TMissionGrades& M) { return M.MissionIndex == R.MissionIndex; });
  // The row is made before the grade is looked at, so a mission with only unknown grades still
  // appears, with zero counts.
  if (Row == PerMission.end())
    Row = PerMission.insert(PerMission.end(), {R.MissionIndex, R.Mission, {}});
  const std::string Letter = GradeLetter(R.Grade);
  if (!Letter.empty())
    ++Row->Grades.at(static_cast<std::size_t>(Letter[0] - 'A'));
}

void Tally(const TClassResult& R, TDesignTally& T) {
  T.Design = DesignName(R);
  T.Hull = R.Hull;
  T.Boosters = R.Boosters;
  T.Thruster = R.Thruster;
  // Flown counts abandoned runs too, and must rise before the mean below divides by it.
  ++T.Flown;
  T.Landed += R.Outcome == TResultOutcome::roLanded;
  T.Crashed += R.Outcome == TResultOutcome::roCrashed;
  T.Abandoned += R.Outcome == TResultOutcome::roAbandoned;
  // A running mean needs no stored sum: scores 80 and 60 give 80, then 80 + (60 - 80) / 2 = 70.
  T.MeanFinalScore += (R.FinalScore - T.MeanFinalScore) / T.Flown;
}

std::vector<TDesignTally> MostFlownDesigns(const std::map<std::string, TDesignTally>& Designs) {
  std::vector<TDesignTally> Sorted;
  for (const auto& [Name, T] : Designs)
    Sorted.push_back(T);
  // The map delivers designs by name, and the stable sort keeps that order among equal counts.
  std::stable_sort(Sorted.begin(), Sorted.end(),
                   [](const TDesignTally& A, const TDesignTally& B) { return A.Flown > B.Flown; });
  if (Sorted.size() > MostFlownShown)
    Sorted.resize(MostFlownShown);
  return Sorted;
}

} // namespace

TClassSummary SummariseClass(const std::vector<const TClassResult*>& Results) {
  TClassSummary Summary;
  std::map<std::string, TDesignTally> Designs;
  for (const TClassResult* R : Results) {
    ++Summary.Results;
    CountGrade(*R, Summary.GradesPerMission);
    ++Summary.DesignAgainstFinal[{R->DesignScore, R->FinalScore}];
    Tally(*R, Designs[DesignName(*R)]);
  }
  std::sort(Summary.GradesPerMission.begin(), Summary.GradesPerMission.end(),
            [](const TMissionGrades& A, const TMissionGrades& B) { return A.MissionIndex < B.MissionIndex; });
  Summary.MostFlown = MostFlownDesigns(Designs);
  return Summary;
}
