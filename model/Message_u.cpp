/*
 * Builds messages as trees, where an argument is itself a message, and renders them in English.
 * EnglishText turns the arguments into text from the innermost outwards and lets FillTemplate put
 * them into the source text. Figures are formatted when the message is built and travel as
 * verbatim text.
 */
#include "Message_u.h"

#include <cctype>
#include <utility>

TMessage Message(TMessageTemplate Template, std::vector<TMessage> Args) {
  return TMessage{Template.Context, Template.Source, std::move(Args), -1};
}

TMessage CountMessage(TMessageTemplate Template, int Count, std::vector<TMessage> Args) {
  return TMessage{Template.Context, Template.Source, std::move(Args), Count};
}

TMessage Verbatim(std::string Text) {
  return TMessage{{}, std::move(Text), {}, -1};
}

TMessage Figure(const char* Pattern, double Value, const TNumberFormat& Fmt) {
  return Verbatim(Format(Pattern, {Value}, Fmt));
}

TMessage Figure(const char* Pattern, double Value) {
  return Verbatim(Format(Pattern, {Value}));
}

TMessage Figure(int Value) {
  return Verbatim(std::to_string(Value));
}

namespace {

bool IsDigit(char C) {
  return std::isdigit(static_cast<unsigned char>(C)) != 0;
}

// The argument number of a placeholder at Text[At] == '%' and its length, or 0 for none.
std::pair<std::size_t, std::size_t> PlaceholderAt(const std::string& Text, std::size_t At) {
  // Numbers start at 1, so "%0" is ordinary text.
  if (At + 1 >= Text.size() || !IsDigit(Text[At + 1]) || Text[At + 1] == '0') {
    return {0, 0};
  }
  std::size_t Number = static_cast<std::size_t>(Text[At + 1] - '0');
  std::size_t Length = 2;
  // Two digits are taken where present: "%12" means argument 12, not argument 1 followed by "2".
  if (At + 2 < Text.size() && IsDigit(Text[At + 2])) {
    Number = Number * 10 + static_cast<std::size_t>(Text[At + 2] - '0');
    Length = 3;
  }
  return {Number, Length};
}

} // namespace

std::string FillTemplate(const std::string& Template, const std::vector<std::string>& Args, int Count) {
  std::string Text;
  std::size_t I = 0;
  while (I < Template.size()) {
    if (Template[I] != '%') {
      Text += Template[I++];
      continue;
    }
    // With a negative Count, "%n" stays in the text.
    if (Count >= 0 && I + 1 < Template.size() && Template[I + 1] == 'n') {
      Text += std::to_string(Count);
      I += 2;
      continue;
    }
    const auto [Number, Length] = PlaceholderAt(Template, I);
    if (Number == 0 || Number > Args.size()) {
      // Copies just the "%"; the digits after it follow as ordinary characters.
      Text += Template[I++];
      continue;
    }
    Text += Args[Number - 1];
    I += Length;
  }
  return Text;
}

std::string EnglishText(const TMessage& M) {
  std::vector<std::string> Args;
  Args.reserve(M.Args.size());
  for (const TMessage& Arg : M.Args) {
    Args.push_back(EnglishText(Arg));
  }
  // Verbatim text skips the filling, so a "%1" in a part's name survives.
  return M.Context.empty() ? M.Source : FillTemplate(M.Source, Args, M.Count);
}
