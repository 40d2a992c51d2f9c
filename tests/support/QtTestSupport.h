// Helpers for widget tests that run headless on Qt's offscreen platform.
#pragma once

#include <QProgressBar>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

class QAbstractButton;
class QObject;
class QWidget;

// Answers the next modal window (message box or dialog) from a timer once it is up: Answer reads it
// and closes it. The timer gives up after TimeoutMs.
void AnswerNextModal(std::function<void(QWidget* Modal)> Answer, int TimeoutMs = 5000);

// Runs a tool such as pdftotext and gives what it printed; empty when it failed or is missing.
QString RunTool(const QString& Program, const QStringList& Arguments);

// Keeps what Window shows as Name.png in the folder that ORBIVANE_TEST_PICTURES names, for a person
// to look at afterwards (tools/windows-test keeps the windows of a whole run under Windows); without
// that variable it keeps nothing.
void KeepPicture(QWidget* Window, const QString& Name);
// A copy of File in that folder under the same name, likewise.
void KeepFile(const QString& File);

// Lets test failures print texts as text.
void PrintTo(const QString& Text, std::ostream* Out);

// A button's caption as the player reads it: without the '&' that underlines its Alt key letter
// ("&&" stands for a plain '&').
QString Caption(const QAbstractButton* Button);

// What the player reads on the control of Window with that object name: a label's text or a
// button's caption. A missing control throws, so that the test fails naming it.
std::string ShownText(const QWidget& Window, const char* Name);
// The named control shows whenever Window does.
bool IsShown(const QWidget& Window, const char* Name);
const QProgressBar& ProgressBar(const QWidget& Window, const char* Name);
// The named timer of Owner runs, and its interval in milliseconds.
bool TimerRuns(const QObject& Owner, const char* Name);
int TimerInterval(const QObject& Owner, const char* Name);
