// How a scene finds what changed between two frames. Each frame lists the places it shows, in the
// order it draws them: a place has an Area (the logical pixels it may touch, a QRect or a QRegion) and
// compares equal to another place that looks the same there. Frames of one scene list the same
// places in the same order, so two frames compare place by place; adding a part to a scene means
// adding a place to its list, nothing more.
#pragma once

#include <QRect>
#include <QRegion>

#include <cstddef>
#include <vector>

struct TSceneChanges {
  // The places, by index, that differ between the two frames, in drawing order.
  std::vector<std::size_t> Places;
  // The pixels of those places in either frame; the whole frame when the lists do not match.
  QRegion Area;
  // The lists have different lengths: every place counts as changed.
  bool Everything = false;
};

template <typename TPlace>
TSceneChanges FindSceneChanges(const std::vector<TPlace>& Before, const std::vector<TPlace>& After,
                               const QRect& Whole) {
  TSceneChanges Changes;
  if (Before.size() != After.size()) {
    Changes.Everything = true;
    Changes.Area = Whole;
    return Changes;
  }
  for (std::size_t I = 0; I < After.size(); ++I) {
    if (!(Before[I] == After[I])) {
      Changes.Places.push_back(I);
      Changes.Area += Before[I].Area;
      Changes.Area += After[I].Area;
    }
  }
  return Changes;
}
