// The windows ask for "Segoe UI" and "Consolas" by name; this maps them to the free faces that
// Debian ships, so the text looks the same on every machine. On Windows the controls that ask for no
// face take "Segoe UI" too.
#pragma once

class QFont;

void SetUpFontSubstitutions();
// A "Segoe UI" font of the given character height in pixels.
QFont SegoeFont(int PixelHeight, bool Bold = false);
