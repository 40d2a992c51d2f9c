// Instruction counts of the measured work alone, for runs under callgrind (bench/callgrind-ratios):
// collection is switched on only around the measured calls, and each benchmark leaves one dump named
// after itself with its iteration count. Outside callgrind the requests cost a few instructions.
// The same calls are timed in CPU of every thread of the process: the painter hands parts of a
// frame to Qt's pooled threads, whose time the benchmark's own CPU column (this thread's) misses.
#pragma once

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <ctime>
#include <string>

inline double& MeasuredProcessSeconds() {
  static double Seconds = 0;
  return Seconds;
}

inline double ProcessCpuSeconds() {
  timespec Now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

template <typename TWork> void Measured(TWork&& Work) {
  const double Start = ProcessCpuSeconds();
  CALLGRIND_TOGGLE_COLLECT;
  Work();
  CALLGRIND_TOGGLE_COLLECT;
  MeasuredProcessSeconds() += ProcessCpuSeconds() - Start;
}

inline void DumpInstructions(benchmark::State& State, const std::string& Name) {
  const std::string Dump = "bench " + Name + " iterations " + std::to_string(State.iterations());
  CALLGRIND_DUMP_STATS_AT(Dump.c_str());
  State.counters["cpu_all_threads_us"] =
      benchmark::Counter(MeasuredProcessSeconds() * 1e6, benchmark::Counter::kAvgIterations);
  MeasuredProcessSeconds() = 0;
}
