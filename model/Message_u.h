// Texts for the player as message templates that the windows translate: English source text with %1,
// %2 for its arguments and %n for a count, in a context that names where it comes from. The model
// stays free of Qt: the two markers below only show lupdate the templates (it reads them as
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP), and the English text is filled here.
#pragma once

#include "NumberFormat_u.h"

#include <string>
#include <vector>

struct TMessageTemplate {
  const char* Context;
  const char* Source;
};

#define ORBIVANE_TR(Context, Source)                                                                         \
  TMessageTemplate {                                                                                         \
    Context, Source                                                                                          \
  }
#define ORBIVANE_TR_N(Context, Source)                                                                       \
  TMessageTemplate {                                                                                         \
    Context, Source                                                                                          \
  }

struct TMessage {
  // Empty for a text shown as it stands: a name from a part file, a figure already formatted.
  std::string Context;
  std::string Source;
  std::vector<TMessage> Args;
  // The number %n stands for, which also picks the plural form; -1 for a template without one.
  int Count = -1;
};

TMessage Message(TMessageTemplate Template, std::vector<TMessage> Args = {});
TMessage CountMessage(TMessageTemplate Template, int Count, std::vector<TMessage> Args = {});
TMessage Verbatim(std::string Text);
// A figure as an argument, formatted by the model's number format (the player's separators unless Fmt
// says otherwise): Figure("%.2f", TWR).
TMessage Figure(const char* Pattern, double Value, const TNumberFormat& Fmt);
TMessage Figure(const char* Pattern, double Value);
TMessage Figure(int Value);

// Template with %1 to %99 replaced by Args and %n by Count, in one pass, so a "%" inside an argument
// stays as it is; a placeholder without its argument stays too.
std::string FillTemplate(const std::string& Template, const std::vector<std::string>& Args, int Count);
// The message as the game says it in English.
std::string EnglishText(const TMessage& M);
