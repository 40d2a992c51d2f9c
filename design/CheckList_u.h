// A check-list box whose lines tick wherever they are clicked, not only on the small box.
#pragma once

class QListWidget;

// From now on a click anywhere on a checkable line of List toggles its tick; Space on the current
// line keeps toggling it as before.
void TickWholeLines(QListWidget* List);
