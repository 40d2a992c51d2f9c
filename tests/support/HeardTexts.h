// The texts and panels painted while one of these lives, as the scenes and charts tell them.
#pragma once

#include "PaintedText_u.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// A painted text and the panel it lies on: the last panel painted under it before it, if any.
struct TTextOnPanel {
  TPaintedText Text;
  std::optional<QRectF> Panel;
};

class THeardTexts {
public:
  THeardTexts() {
    ListenToPaintedTexts([this](const TPaintedText& Heard) { FHeard.push_back(Heard); });
  }
  ~THeardTexts() { ListenToPaintedTexts({}); }
  THeardTexts(const THeardTexts&) = delete;
  THeardTexts& operator=(const THeardTexts&) = delete;

  std::vector<TPaintedText> Texts() const { return Heard(false); }
  std::vector<TPaintedText> Panels() const { return Heard(true); }
  std::vector<TTextOnPanel> TextsOnPanels() const {
    std::vector<TTextOnPanel> Found;
    std::vector<TPaintedText> PanelsSoFar;
    for (const TPaintedText& Heard : FHeard) {
      if (Heard.Text.isEmpty()) {
        PanelsSoFar.push_back(Heard);
        continue;
      }
      TTextOnPanel On{Heard, std::nullopt};
      for (const TPaintedText& Panel : PanelsSoFar) {
        if (Panel.Device == Heard.Device && Panel.Box.intersects(Heard.Box)) {
          On.Panel = Panel.Box;
        }
      }
      Found.push_back(On);
    }
    return Found;
  }
  bool Holds(const QString& Text) const {
    for (const TPaintedText& Heard : FHeard) {
      if (Heard.Text == Text) {
        return true;
      }
    }
    return false;
  }
  void Forget() { FHeard.clear(); }

private:
  std::vector<TPaintedText> Heard(bool Panels) const {
    std::vector<TPaintedText> Found;
    for (const TPaintedText& Heard : FHeard) {
      if (Heard.Text.isEmpty() == Panels) {
        Found.push_back(Heard);
      }
    }
    return Found;
  }

  std::vector<TPaintedText> FHeard;
};
