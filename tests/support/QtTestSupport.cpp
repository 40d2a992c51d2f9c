#include "QtTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

void AnswerNextModal(std::function<void(QWidget* Modal)> Answer, int TimeoutMs) {
  auto* Poll = new QTimer(qApp);
  auto Clock = std::make_shared<QElapsedTimer>();
  Clock->start();
  QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Clock, Answer = std::move(Answer), TimeoutMs]() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal != nullptr && Modal->isVisible()) {
      Poll->stop();
      Poll->deleteLater();
      Answer(Modal);
    } else if (Clock->elapsed() > TimeoutMs) {
      Poll->stop();
      Poll->deleteLater();
    }
  });
  Poll->start(10);
}
