// The class view loads a whole results folder and summarises it: with 1,000 and 10,000 result
// files (a school's year is a few thousand), from a cold read and from a reload that finds one new
// file. The files are written once per size, before anything is timed, from a few dozen sample
// runs of the real model with full flight traces.
#include "ClassSummary_u.h"
#include "ResultFolder_u.h"
#include "ResultJson_u.h"
#include "ResultWriter_u.h"
#include "SampleResults.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int DistinctRuns = 48;

// The folder of Count results, written on first use and kept for the process.
const QTemporaryDir& FolderOf(int Count) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> Folders;
  auto& Dir = Folders[Count];
  if (Dir)
    return *Dir;
  Dir = std::make_unique<QTemporaryDir>();
  std::vector<QByteArray> Documents;
  for (int I = 0; I < DistinctRuns; ++I)
    Documents.push_back(ResultToJson(SampleResult(I, "Team " + std::to_string(I))));
  for (int I = 0; I < Count; ++I) {
    TResultNameParts Name = ResultNamePartsNow();
    Name.Random = static_cast<std::uint64_t>(I);
    QFile File(Dir->filePath(ResultFileName(Name)));
    if (File.open(QIODevice::WriteOnly))
      File.write(Documents[static_cast<std::size_t>(I % DistinctRuns)]);
  }
  return *Dir;
}

TClassSummary Summarise(const TResultFolder& Read) {
  std::vector<const TClassResult*> All;
  for (const TFoundResult& F : Read.Results)
    All.push_back(&F.Result);
  return SummariseClass(All);
}

void LoadAndSummarise(benchmark::State& State) {
  const QString Folder = FolderOf(static_cast<int>(State.range(0))).path();
  for (auto _ : State) {
    const TResultFolder Read = ReadResultFolder(Folder);
    benchmark::DoNotOptimize(Summarise(Read));
    if (Read.Results.size() != static_cast<std::size_t>(State.range(0)))
      State.SkipWithError("a result was not read");
  }
  State.SetComplexityN(State.range(0));
  State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(LoadAndSummarise)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// What the view does when the watcher reports a new file: the known results are kept.
void ReloadWithKnownResults(benchmark::State& State) {
  const QString Folder = FolderOf(static_cast<int>(State.range(0))).path();
  const TResultFolder Known = ReadResultFolder(Folder);
  for (auto _ : State)
    benchmark::DoNotOptimize(Summarise(ReadResultFolder(Folder, Known)));
  State.SetComplexityN(State.range(0));
}
BENCHMARK(ReloadWithKnownResults)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv) {
  const QCoreApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
