// The texts, panels and lines painted while one of these lives, as the scenes and charts tell them.
#pragma once

#include "PaintedText_u.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A painted text and the panel it lies on: the last panel painted under it before it, if any; with
// the order in which both were painted.
struct TTextOnPanel {
  TPaintedText Text;
  std::optional<QRectF> Panel;
  std::size_t Order = 0;
  std::size_t PanelOrder = 0;
};

class THeardTexts {
public:
  THeardTexts() {
    ListenToPaintedTexts([this](const TPaintedText& Heard) { FHeard.push_back(Heard); });
  }
  ~THeardTexts() { ListenToPaintedTexts({}); }
  THeardTexts(const THeardTexts&) = delete;
  THeardTexts& operator=(const THeardTexts&) = delete;

  std::vector<TPaintedText> Texts() const { return Heard(TKind::Text); }
  std::vector<TPaintedText> Panels() const { return Heard(TKind::Panel); }
  std::vector<TPaintedText> Lines() const { return Heard(TKind::Line); }
  std::vector<TTextOnPanel> TextsOnPanels() const {
    std::vector<TTextOnPanel> Found;
    for (std::size_t I = 0; I < FHeard.size(); ++I) {
      const TPaintedText& Heard = FHeard[I];
      if (Heard.Text.isEmpty()) {
        continue;
      }
      TTextOnPanel On{Heard, std::nullopt, I, 0};
      for (std::size_t P = 0; P < I; ++P) {
        const TPaintedText& Panel = FHeard[P];
        if (KindOf(Panel) == TKind::Panel && Panel.Device == Heard.Device &&
            Panel.Box.intersects(Heard.Box)) {
          On.Panel = Panel.Box;
          On.PanelOrder = P;
        }
      }
      Found.push_back(On);
    }
    return Found;
  }
  // The lines, each with the order in which it was painted among the texts and panels.
  std::vector<std::pair<TPaintedText, std::size_t>> LinesInOrder() const {
    std::vector<std::pair<TPaintedText, std::size_t>> Found;
    for (std::size_t I = 0; I < FHeard.size(); ++I) {
      if (KindOf(FHeard[I]) == TKind::Line) {
        Found.emplace_back(FHeard[I], I);
      }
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
  enum class TKind { Text, Panel, Line };
  static TKind KindOf(const TPaintedText& Heard) {
    if (Heard.Line) {
      return TKind::Line;
    }
    return Heard.Text.isEmpty() ? TKind::Panel : TKind::Text;
  }
  std::vector<TPaintedText> Heard(TKind Kind) const {
    std::vector<TPaintedText> Found;
    for (const TPaintedText& Heard : FHeard) {
      if (KindOf(Heard) == Kind) {
        Found.push_back(Heard);
      }
    }
    return Found;
  }

  std::vector<TPaintedText> FHeard;
};
