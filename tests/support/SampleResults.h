// A made-up class for the results' tests, benchmark and screenshots: each team's design is drawn
// by a generator seeded with the team's number, judged by the real model from the real part files,
// and flown as one of the sample recordings.
#pragma once

#include "ClassResult_u.h"
#include "PartSelection_u.h"
#include "SampleFlights.h"

#include <random>
#include <string>

struct TSampleParts {
  std::array<TPartSpec, 3> Hulls;
  std::array<TPartSpec, 3> Thrusters;
  bool Loaded = true;
};

inline const TSampleParts& SampleParts() {
  static const TSampleParts Parts = [] {
    TSampleParts P;
    for (std::size_t I = 0; I < 3; ++I)
      P.Loaded = LoadPartSpec(arrRocketInfo[I], P.Hulls[I]) &&
                 LoadPartSpec(arrThrustInfo[I], P.Thrusters[I]) && P.Loaded;
    return P;
  }();
  return Parts;
}

inline const TReportFlights& SampleFlightsFor(TResultOutcome Outcome) {
  static const std::array<TReportFlights, 3> Flights = {SampleFlights(), SampleFlights({6, true, false, 9}),
                                                        SampleFlights({2, false, true, 3.5})};
  return Flights.at(static_cast<std::size_t>(Outcome));
}

// The facts of team Index's run; the same Index always gives the same run.
inline TRunFacts SampleRun(int Index) {
  std::mt19937 Draw(static_cast<unsigned>(Index) * 2654435761u);
  auto Pick = [&Draw](int Count) {
    return static_cast<std::size_t>(std::uniform_int_distribution<int>(0, Count - 1)(Draw));
  };
  TRunFacts Run;
  Run.MissionIndex = static_cast<int>(Pick(MissionCount));
  Run.Mission = GetMission(Run.MissionIndex);
  Run.Ship = SampleParts().Hulls.at(Pick(3));
  Run.Thruster = SampleParts().Thrusters.at(Pick(3));
  Run.Boosters = Pick(3) == 0 ? 4 : 2;
  Run.Players = static_cast<int>(Pick(4)) + 1;
  Run.Plan = EvaluatePlan(Run.Mission, Run.Ship, Run.Thruster, Run.Boosters);
  const std::size_t Luck = Pick(20);
  const TResultOutcome Outcome = Luck < 12   ? TResultOutcome::roLanded
                                 : Luck < 17 ? TResultOutcome::roCrashed
                                             : TResultOutcome::roAbandoned;
  Run.Flown = Outcome != TResultOutcome::roAbandoned;
  Run.Landed = Outcome == TResultOutcome::roLanded;
  Run.FuelLeftPct = Run.Landed ? static_cast<double>(Pick(60)) + 0.5 : 0;
  const TReportFlights& Flights = SampleFlightsFor(Outcome);
  Run.Launch = Flights.Launch;
  Run.Moon = Flights.Moon;
  return Run;
}

inline TClassResult SampleResult(int Index, const std::string& Team) {
  TClassResult Result = ResultOfRun(SampleRun(Index));
  Result.Team = Team;
  return Result;
}
