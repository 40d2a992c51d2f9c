// What keyboard and screen-reader users need of every window: buttons that Enter presses, text
// boxes that pass Tab on, a frame that shows which box has the focus, and drop-down lists that
// tell assistive technology what they are.
#pragma once

class QWidget;

// Readies every control that Window holds now: push buttons answer Enter as well as Space, text
// boxes pass Tab on instead of typing it, text boxes and lists frame themselves while they have the
// keyboard focus, a list without a name of its own is named by its label buddy, and a drop-down's
// pop-up list as its drop-down list is (its own name, else its label buddy's text). These names follow
// every change of language. Call it once the window's controls and buddies exist, with their texts.
void SetUpWindowAccess(QWidget* Window);

// Program-wide, once, after the application's style is chosen and before any window is shown:
// - buttons, drop-down lists, tabs and list lines draw a clear amber frame while they have the
//   keyboard focus (the plain style's thin blue line is lost on the game's pictures);
// - on this platform a drop-down list tells assistive technology its current item as its name;
//   from now on it is named by its label buddy (or its accessible name) and tells its current item
//   as its value, so a screen reader says "Crew, 2 players" and not just "2 players".
void SetUpProgramAccess();
