// The review board beside the design, and the line list that it and the mission report fill.
#pragma once

#include "Evaluation_u.h"
#include "Message_u.h"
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
  // A line as a message template; a list that does not translate shows its English text.
  virtual void AppendMessage(const TMessage& Line) { Append(EnglishText(Line)); }
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
};
class TStringLines : public TLineList { // a plain list of strings, and of the messages behind them
public:
  std::vector<std::string> Lines;
  std::vector<TMessage> Messages;
  void Clear() override;
  void Append(const std::string& Line) override;
  void AppendMessage(const TMessage& Line) override;
};
// The findings of one colour, in the board's order.
std::vector<TMessage> FindingsOfColour(const TPlanResult& R, TFindingColour Colour);
// A finding as the board lists it: under its colour's tag.
TMessage TaggedFinding(TFindingColour Colour, TMessage Finding);
// The board's line when no finding blocks the launch.
TMessage NoBlockingFindings();
void ReviewLines(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                 int BoosterCount, const TPlanResult& R, TLineList& Lines);
