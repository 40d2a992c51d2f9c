// Helpers for widget tests that run headless on Qt's offscreen platform.
#pragma once

#include <functional>

class QWidget;

// Answers the next modal window (message box or dialog) from a timer once it is up: Answer reads it
// and closes it. The timer gives up after TimeoutMs.
void AnswerNextModal(std::function<void(QWidget* Modal)> Answer, int TimeoutMs = 5000);
