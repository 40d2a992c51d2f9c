// Colour contrast as the WCAG reading guidelines measure it, and the application palette that keeps
// disabled text readable.
#pragma once

class QColor;
class QPalette;

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& First, const QColor& Second);
// The palette with every disabled text colour moved away from its background until the two reach a
// contrast of MinTextContrast; the text still looks greyed, but a pupil can read it.
QPalette WithReadableDisabledText(QPalette Palette);
// Installs WithReadableDisabledText of the style's palette for the whole application.
void SetUpReadablePalette();

inline constexpr double MinTextContrast = 4.5;
