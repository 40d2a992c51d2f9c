// Instruction counts of the measured work alone, for runs under callgrind (bench/callgrind-ratios):
// collection is switched on only around the measured calls, and each benchmark leaves one dump named
// after itself with its iteration count. Outside callgrind the requests cost a few instructions.
#pragma once

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <string>

template <typename TWork> void Measured(TWork&& Work) {
  CALLGRIND_TOGGLE_COLLECT;
  Work();
  CALLGRIND_TOGGLE_COLLECT;
}

inline void DumpInstructions(const benchmark::State& State, const std::string& Name) {
  const std::string Dump = "bench " + Name + " iterations " + std::to_string(State.iterations());
  CALLGRIND_DUMP_STATS_AT(Dump.c_str());
}
