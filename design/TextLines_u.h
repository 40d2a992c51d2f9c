// A multi-line text box seen as the model's line list, so the review board and the report can be
// filled by the model's text functions.
#pragma once

#include "MissionPlan_u.h"

class QPlainTextEdit;

class TPlainTextLines : public TLineList {
public:
  explicit TPlainTextLines(QPlainTextEdit* Edit);
  void Clear() override;
  void Append(const std::string& Line) override;
  void AppendMessage(const TMessage& Line) override;
  // The batch bracket: the box repaints once, after the last line, and stays scrolled where the
  // reader left it (a new box shows the top of the text).
  void BeginUpdate() override;
  void EndUpdate() override;

private:
  QPlainTextEdit* FEdit;
  int FScrolledTo = 0;
};
