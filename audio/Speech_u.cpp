#include "Speech_u.h"

#include <QLocale>
#include <QTextToSpeech>

#include <iostream>

namespace {

// Callouts that wait longer than this are out of date by the time they would be said.
constexpr qsizetype MaxWaiting = 2;

} // namespace

TQtSpeechPort::TQtSpeechPort() = default;

TQtSpeechPort::~TQtSpeechPort() = default;

QTextToSpeech* TQtSpeechPort::Engine() {
  if (FEngine || FFailed) {
    return FEngine.get();
  }
  if (QTextToSpeech::availableEngines().isEmpty()) {
    FFailed = true;
    std::cerr << "Orbivane: no speech engine; callouts are not spoken" << std::endl;
    return nullptr;
  }
  FEngine = std::make_unique<QTextToSpeech>();
  if (FEngine->state() == QTextToSpeech::Error) {
    FEngine.reset();
    FFailed = true;
    std::cerr << "Orbivane: the speech engine did not start; callouts are not spoken" << std::endl;
    return nullptr;
  }
  FEngine->setLocale(QLocale());
  connect(FEngine.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State State) {
    if (State == QTextToSpeech::Ready) {
      SpeakNext();
    }
  });
  return FEngine.get();
}

void TQtSpeechPort::Say(const QString& Text) {
  QTextToSpeech* Voice = Engine();
  if (Voice == nullptr || Text.isEmpty()) {
    return;
  }
  FQueue.append(Text);
  while (FQueue.size() > MaxWaiting) {
    FQueue.removeFirst();
  }
  if (Voice->state() == QTextToSpeech::Ready) {
    SpeakNext();
  }
}

void TQtSpeechPort::SpeakNext() {
  if (FEngine && !FQueue.isEmpty()) {
    FEngine->say(FQueue.takeFirst());
  }
}

void TQtSpeechPort::StopSpeaking() {
  FQueue.clear();
  if (FEngine) {
    FEngine->stop();
  }
}
