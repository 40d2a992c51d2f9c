/*
 * Keeps what laying out a frame would otherwise measure again. Each lookup answers from its map,
 * or computes, stores and returns the entry; Text and Width take their font through Font. Texts
 * and ring areas are emptied whole when full, while fonts and widths stay.
 */
#include "MoonParts_u.h"

#include <QFontMetrics>
#include <QString>
#include <QTransform>

#include <cstddef>
#include <utility>

const QFont& TMoonTexts::Font(int Size, bool Bold) {
  const auto Found = FFonts.find({Size, Bold});
  if (Found != FFonts.end()) {
    return Found->second;
  }
  return FFonts.emplace(std::make_pair(Size, Bold), FlightFont(Size, Bold)).first->second;
}

std::shared_ptr<const TLaidText> TMoonTexts::Text(std::string_view Characters, int Size, bool Bold) {
  const auto Found = FTexts.find(TKey{Characters, Size, Bold});
  if (Found != FTexts.end()) {
    return Found->second;
  }
  constexpr std::size_t MostTexts = 256;
  // Parts still holding a dropped text keep it alive, but the same words asked again get a new
  // pointer and so compare as changed.
  if (FTexts.size() >= MostTexts) {
    FTexts.clear();
  }
  auto Text = std::make_shared<TLaidText>();
  Text->Characters = std::string(Characters);
  Text->Font = Font(Size, Bold);
  const QString Shown = QString::fromStdString(Text->Characters);
  Text->Laid = QStaticText(Shown);
  Text->Laid.setTextFormat(Qt::PlainText);
  Text->Laid.prepare(QTransform(), Text->Font);
  // The key views the characters inside the shared text, which outlive the caller's argument and
  // stay put when the pointer moves.
  return FTexts.emplace(TKey{Text->Characters, Size, Bold}, std::move(Text)).first->second;
}

int TMoonTexts::Width(const std::string& Characters, int Size, bool Bold) {
  const auto Key = std::make_tuple(Characters, Size, Bold);
  const auto Found = FWidths.find(Key);
  if (Found != FWidths.end()) {
    return Found->second;
  }
  const int Width = QFontMetrics(Font(Size, Bold)).horizontalAdvance(QString::fromStdString(Characters));
  return FWidths.emplace(Key, Width).first->second;
}

const QRegion& TRingAreas::Of(QPoint Centre, int Radius, int HalfWidth) {
  const auto Key = std::make_tuple(Centre.x(), Centre.y(), Radius, HalfWidth);
  const auto Found = FAreas.find(Key);
  if (Found != FAreas.end()) {
    return Found->second;
  }
  // The track takes a new radius every few frames while the orbit climbs or sinks.
  constexpr std::size_t MostAreas = 16;
  // A 17th ring empties the map, so a reference returned earlier is valid only until then.
  if (FAreas.size() >= MostAreas) {
    FAreas.clear();
  }
  return FAreas.emplace(Key, RingArea(Centre, Radius, HalfWidth)).first->second;
}
