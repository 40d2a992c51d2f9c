// What the keyboard and screen-reader tests share: the names assistive technology reads, the Tab
// chain as a player walks it, and key presses delivered the way a real keyboard delivers them.
#pragma once

#include <QString>
#include <QStringList>

#include <Qt>

class QWidget;

// The name a screen reader says for Widget.
QString AccessibleName(const QWidget* Widget);

// Every control, list and picture under Window that assistive technology meets without a name,
// as "role (class)" lines; empty when all are named.
QStringList UnnamedControls(QWidget* Window);

// Shows Window and makes it the active window, so that shortcuts and the focus work.
void ShowActive(QWidget* Window);

// Presses Key (with Modifiers) on the focused control of the active window, as a keyboard does.
void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

// The names of the controls that Tab (or Shift+Tab when Backwards) visits from the focused one,
// the focused one first, until the focus comes back to it; stops after MaxSteps presses.
QStringList TabChain(bool Backwards = false, int MaxSteps = 40);

// Presses Alt+Key and waits for the button it belongs to: like a mouse click, the button first
// shows itself pressed and clicks a moment later.
void PressAltKey(Qt::Key Key);

// Presses Tab until Target has the focus; false when it is never reached.
bool TabTo(const QWidget* Target, int MaxSteps = 40);
