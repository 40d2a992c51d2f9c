// The launch scene's paint box: opaque, never erased, painted by its owner's handler, and a described
// picture to assistive technology.
#pragma once

#include <QWidget>

#include <functional>

class TLaunchSceneControl : public QWidget {
  Q_OBJECT
public:
  explicit TLaunchSceneControl(QWidget* Parent = nullptr);
  std::function<void(TLaunchSceneControl* Sender)> OnPaint;

protected:
  void paintEvent(QPaintEvent* Event) override;
};
