// Chooses a hull and a thruster type on the design window as a player does: with the part buttons
// and the arrows, which stop at the ends of each list. The hulls are browsed last.
#pragma once

#include "Game.h"

#include <QPushButton>

inline void ChooseParts(TfrmGame& Game, int Hull, int ThrusterType) {
  const auto BrowseTo = [&Game](QPushButton* List, int Wanted) {
    List->click();
    for (int Step = 0; Step < 2; ++Step) {
      Game.btnPrevious->click();
    }
    for (int Step = 1; Step < Wanted; ++Step) {
      Game.btnNext->click();
    }
  };
  BrowseTo(Game.btnThrust, ThrusterType);
  BrowseTo(Game.btnBase, Hull);
}
