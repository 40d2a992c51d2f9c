// The mission report after a flight: the final score and grade, what cost the points, the design's
// advice told from the review board's own findings, and the flight's advice told from how it ended.
#pragma once

#include "Evaluation_u.h"
#include "FlightRecorder_u.h"
#include "MissionCatalogue_u.h"
#include "ReviewTexts_u.h"

#include <optional>
#include <string>
#include <vector>

// How the Moon flight ended, as the report tells it.
struct TMoonFlightFacts {
  bool Flown = false;  // it ended in a landing or a crash
  bool Landed = false; // a safe landing
  double FuelLeftPct = 0;
  bool OrbitLost = false;
  TTouchdown Touchdown; // not Reached when it never came down on the Moon, or when it is not known
};
// The facts of a Moon flight recorded as Moon.
TMoonFlightFacts FlightFactsOf(bool Flown, bool Landed, double FuelLeftPct, const TFlightRecord& Moon);

int FinalScore(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, std::string& Grade);
void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, const TMoonFlightFacts& Flight,
                 TLineList& Lines);
// The report of a flight known only by how it ended, without its touchdown.
void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown, bool Landed,
                 double FuelLeftPct, TLineList& Lines);
// The report as a named team reads it, with "Team: <name>" under the title; without a name it is
// the report of ReportLines as it stands.
std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R,
                                         const TMoonFlightFacts& Flight, const std::string& Team);
std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown,
                                         bool Landed, double FuelLeftPct, const std::string& Team);
// The same report as message templates, for a window to translate.
std::vector<TMessage> TeamReportMessages(const TMissionSpec& Mission, const TPlanResult& R,
                                         const TMoonFlightFacts& Flight, const std::string& Team);
// Each landing limit the touchdown broke, with its figure and the limit ("15.7 m/s down, the limit is
// 7 m/s"), in the order descent, sideways, distance from the pad.
std::vector<TMessage> BrokenLandingLimits(const TTouchdown& Touchdown);
// The advice of the report's design block for a finding of the review board, with the finding's
// colour; "" for a finding the design score does not weigh.
std::string DesignAdvice(TFindingRule Rule);
std::optional<TMessage> DesignAdviceMessage(TFindingRule Rule);
