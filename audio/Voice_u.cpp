#include "Voice_u.h"

#include "Translate_u.h"

#include <QLocale>
#include <QTextToSpeech>

#include <iostream>
#include <optional>

namespace {

class TQtVoice : public TVoice {
public:
  explicit TQtVoice(std::unique_ptr<QTextToSpeech> Engine) : FEngine(std::move(Engine)) {
    connect(FEngine.get(), &QTextToSpeech::stateChanged, this, &TQtVoice::EngineStateChanged);
  }

  bool Speaking() const override { return FSpeaking; }

  // The texts are in the game's language, which the player may change between two callouts.
  void Speak(const QString& Text) override {
    const QLocale Language = SpokenLocale();
    if (!FAsked || *FAsked != Language) {
      FAsked = Language;
      FEngine->setLocale(Language);
    }
    FSpeaking = true;
    FEngine->say(Text);
  }

  void Stop() override {
    FEngine->stop();
    Finish();
  }

private:
  // The engine is asked to speak only when it is free, since a new callout would cut the current
  // one short; it is free again once it has said it, or has failed, so speech never stays stuck.
  void EngineStateChanged(QTextToSpeech::State State) {
    if (State == QTextToSpeech::Ready || State == QTextToSpeech::Error) {
      Finish();
    }
  }

  void Finish() {
    if (FSpeaking) {
      FSpeaking = false;
      emit Done();
    }
  }

  std::unique_ptr<QTextToSpeech> FEngine;
  bool FSpeaking = false;
  // The language last asked of the engine, which may answer with a near one of its voices.
  std::optional<QLocale> FAsked;
};

} // namespace

std::unique_ptr<TVoice> MakeQtVoice() {
  if (QTextToSpeech::availableEngines().isEmpty()) {
    std::cerr << "Orbivane: no speech engine; callouts are not spoken" << std::endl;
    return nullptr;
  }
  auto Engine = std::make_unique<QTextToSpeech>();
  if (Engine->state() == QTextToSpeech::Error) {
    std::cerr << "Orbivane: the speech engine did not start; callouts are not spoken" << std::endl;
    return nullptr;
  }
  return std::make_unique<TQtVoice>(std::move(Engine));
}
