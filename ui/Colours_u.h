// Colour contrast as the WCAG reading guidelines measure it, the application palette that keeps
// disabled text readable, and the look of a problem note.
#pragma once

class QColor;
class QPalette;
class QString;

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& First, const QColor& Second);
// The palette with every disabled text colour moved away from its background until the two reach a
// contrast of MinTextContrast; the text still looks greyed, but a pupil can read it.
QPalette WithReadableDisabledText(QPalette Palette);
// Installs WithReadableDisabledText of the style's palette for the whole application.
void SetUpReadablePalette();

inline constexpr double MinTextContrast = 4.5;

// The style sheet of a note that tells the player something went wrong: dark red on pale paper,
// framed, so it stands out from the window around it.
QString ProblemNoteStyleSheet();
