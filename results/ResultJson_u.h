// The saved form of a class result: a small versioned JSON document, one per file.
#pragma once

#include "ClassResult_u.h"

#include <QByteArray>
#include <QString>

// The document says what it is and which version of the layout it follows; a reader of this
// version reads only documents of this version.
inline constexpr int ResultFormatVersion = 1;
inline constexpr const char* ResultFormatName = "orbivane-class-result";

QByteArray ResultToJson(const TClassResult& Result);

enum class TResultReadState {
  rsRead,
  rsUnreadable,   // not JSON at all, cut short, or a field missing or of the wrong kind
  rsForeign,      // JSON, but not a class result
  rsOtherVersion, // a class result of a layout this program does not know
};
struct TResultRead {
  TResultReadState State = TResultReadState::rsUnreadable;
  QString Why; // for anything but rsRead: one line for the teacher
};
// Reads Json into Result. Without WithTrace the flights stay empty, which is all a table needs.
TResultRead ResultFromJson(const QByteArray& Json, TClassResult& Result, bool WithTrace = true);
