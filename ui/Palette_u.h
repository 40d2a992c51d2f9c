// The colours that several windows and scenes share, named once by what they mean. The design
// window, the Moon flight and the start screen wear one night-violet look; the launch window's
// panel is paper with navy readings.
#pragma once

#include <QColor>

namespace Palette {

// The night behind the Moon flight and the ground of every dark panel on it and on the design
// window.
inline constexpr QColor NightWindow(13, 7, 30);
inline constexpr QColor NightPanel(20, 10, 38);
// Text on the dark panels: the plain reading, the quieter hint, and the violet of captions and
// names.
inline constexpr QColor PanelText(235, 228, 245);
inline constexpr QColor QuietText(200, 190, 220);
inline constexpr QColor AccentViolet(190, 132, 252);
// The palest violet: bright text on the dark panels, and the tag behind the start screen's loading
// text.
inline constexpr QColor PaleViolet(245, 238, 255);
// The start screen's loading text and bar.
inline constexpr QColor LoadingViolet(138, 43, 226);

// The launch window's panel: paper, navy readings and a grey help line.
inline constexpr QColor LaunchPaper(255, 255, 255);
inline constexpr QColor LaunchReading(0, 0, 128);
inline constexpr QColor LaunchHelp(128, 128, 128);

} // namespace Palette
