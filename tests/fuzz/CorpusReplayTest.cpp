// Runs every committed fuzz input through its target, so the inputs that once broke a rule keep
// being checked in every test run, with or without a fuzzing compiler.
#include "FuzzChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TTarget {
  const char* Corpus;
  int (*Run)(const uint8_t* Data, size_t Size);
};

void PrintTo(const TTarget& Target, std::ostream* Out) {
  *Out << Target.Corpus;
}

class FuzzCorpus : public testing::TestWithParam<TTarget> {};

TEST_P(FuzzCorpus, EveryInputKeepsTheRules) {
  const fs::path Folder = fs::path(ORBIVANE_FUZZ_CORPUS) / GetParam().Corpus;
  int Inputs = 0;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
    std::ifstream File(Entry.path(), std::ios::binary);
    const std::vector<char> Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    // A broken rule aborts the program; the name on stderr says which input did it.
    std::fprintf(stderr, "%s\n", Entry.path().filename().string().c_str());
    GetParam().Run(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
    ++Inputs;
  }
  EXPECT_GT(Inputs, 0) << Folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         testing::Values(TTarget{"part_file", FuzzPartFile},
                                         TTarget{"whole_path", FuzzWholePath},
                                         TTarget{"number_format", FuzzNumberFormat}),
                         [](const testing::TestParamInfo<TTarget>& Info) {
                           return std::string(Info.param.Corpus);
                         });

} // namespace
