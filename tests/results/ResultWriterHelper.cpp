// A stand-in for one pupil's machine: writes COUNT results of team NAME into FOLDER, as the game
// writes one at the end of each mission. Prints the player's line for each result not saved.
// Usage: result_writer FOLDER COUNT NAME
#include "ResultWriter_u.h"
#include "SampleResults.h"

#include <QCoreApplication>

#include <functional>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const QCoreApplication App(argc, argv);
  if (argc != 4)
    return 2;
  const QString Folder = QString::fromLocal8Bit(argv[1]);
  const int Count = std::stoi(argv[2]);
  const std::string Team = argv[3];
  // Each machine's teams draw designs of their own.
  const int First = static_cast<int>(std::hash<std::string>{}(Team) % 100000);
  int Failed = 0;
  for (int I = 0; I < Count; ++I) {
    TClassResult Result = SampleResult(First + I, Team + " #" + std::to_string(I));
    const TResultSaved Saved = WriteClassResult(Folder, Result);
    if (!Saved.Saved) {
      std::cout << NotSavedLine(Saved).toStdString() << std::endl;
      ++Failed;
    }
  }
  return Failed == 0 ? 0 : 1;
}
