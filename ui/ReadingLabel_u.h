// A label for a reading that changes many times a second, such as "Speed: 895.44 m/s".
#pragma once

#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <vector>

// Laying a whole text out on every change, once to measure it and once to paint it, costs more
// than the rest of a frame. This label lays each word out once and keeps the words the next text
// still has, so a change lays out only the words that changed. To the window, the layout and
// assistive technology it is a plain-text QLabel.
class TReadingLabel : public QLabel {
  Q_OBJECT
public:
  explicit TReadingLabel(const QString& Text, QWidget* Parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* Event) override;
  void changeEvent(QEvent* Event) override;

private:
  struct TWord {
    QString Text;
    std::shared_ptr<QTextLayout> Layout; // shared with the next text's word when it is the same
    double Left = 0;                     // from the start of the text
  };
  void LayOutWords() const;

  mutable QString FLaidOut; // the text the words below are of
  mutable std::vector<TWord> FWords;
  mutable double FWidth = 0;
};
