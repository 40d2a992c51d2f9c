// The one error report: an error that leaves an event handler is shown to the player in a message
// box, and the program goes on. No exception ever unwinds through Qt code.
#pragma once

#include <exception>
#include <string>
#include <utility>

void ShowErrorReport(const std::string& Message);
// The report of an error that brings no message of its own.
void ShowUnexpectedErrorReport();

// Runs Handler and reports what it throws. Every handler that can raise goes through this.
template <typename THandler> void RunGuarded(THandler&& Handler) {
  try {
    std::forward<THandler>(Handler)();
  } catch (const std::exception& Error) {
    ShowErrorReport(Error.what());
  } catch (...) {
    ShowUnexpectedErrorReport();
  }
}
