// The texts the player reads about a design: the review board beside it and the mission report
// after a flight, with the final score and grade.
#pragma once

#include "Evaluation_u.h"
#include "MissionCatalogue_u.h"
#include "PartFile_u.h"

#include <string>
#include <vector>

// What the review board and the report need of a multi-line text box.
class TLineList {
public:
  virtual ~TLineList() = default;
  virtual void Clear() = 0;
  virtual void Append(const std::string& Line) = 0;
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
};
class TStringLines : public TLineList { // a plain list of strings
public:
  std::vector<std::string> Lines;
  void Clear() override;
  void Append(const std::string& Line) override;
};
void ReviewLines(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                 int BoosterCount, const TPlanResult& R, TLineList& Lines);
int FinalScore(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, std::string& Grade);
void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown, bool Landed,
                 double FuelLeftPct, TLineList& Lines);
// The report as a named team reads it, with "Team: <name>" under the title; without a name it is
// the report of ReportLines as it stands.
std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown,
                                         bool Landed, double FuelLeftPct, const std::string& Team);
