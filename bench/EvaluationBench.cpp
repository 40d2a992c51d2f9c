// The design window re-reads both part files, evaluates and rewrites the review board on every
// change; this measures that refresh, and the evaluation alone, over the shipped parts.
#include "MissionPlan_u.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

const std::array<const char*, 3> HullFiles = {"Rocket_1_1.txt", "Rocket_2_2.txt", "Rocket_3_3.txt"};
const std::array<const char*, 3> ThrusterFiles = {"Thrust_1_1.txt", "Thrust_2_2.txt", "Thrust_3_3.txt"};

void EvaluateAllDesigns(benchmark::State& State) {
  std::array<TPartSpec, 3> Hulls;
  std::array<TPartSpec, 3> Thrusters;
  for (size_t I = 0; I < 3; ++I) {
    LoadPartSpec(HullFiles[I], Hulls[I]);
    LoadPartSpec(ThrusterFiles[I], Thrusters[I]);
  }
  for (auto _ : State) {
    for (int M = 0; M < MissionCount; ++M) {
      for (const TPartSpec& Hull : Hulls) {
        for (const TPartSpec& Thruster : Thrusters) {
          benchmark::DoNotOptimize(EvaluatePlan(GetMission(M), Hull, Thruster, 2));
        }
      }
    }
  }
}
BENCHMARK(EvaluateAllDesigns);

void RefreshReviewBoard(benchmark::State& State) {
  TStringLines Lines;
  for (auto _ : State) {
    TPartSpec Ship;
    TPartSpec Thruster;
    LoadPartSpec(HullFiles[1], Ship);
    LoadPartSpec(ThrusterFiles[1], Thruster);
    const TMissionSpec Mission = GetMission(1);
    const TPlanResult Plan = EvaluatePlan(Mission, Ship, Thruster, 4);
    ReviewLines(Mission, Ship, Thruster, 4, Plan, Lines);
    benchmark::DoNotOptimize(Lines.Lines.data());
  }
}
BENCHMARK(RefreshReviewBoard);

} // namespace

BENCHMARK_MAIN();
