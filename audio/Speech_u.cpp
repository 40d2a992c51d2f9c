#include "Speech_u.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

#include <optional>

namespace {

// Callouts that wait longer than this are out of date by the time they would be said.
constexpr qsizetype MaxWaiting = 2;
// At the program's end, a voice still starting is not waited for longer than this.
constexpr int EndWaitMs = 2000;

} // namespace

// The callouts still to be said: the game's thread adds, the speech thread takes.
class TWaitingCallouts {
public:
  void Add(const QString& Text) {
    const QMutexLocker Lock(&FMutex);
    FTexts.append(Text);
    while (FTexts.size() > MaxWaiting) {
      FTexts.removeFirst();
    }
  }
  std::optional<QString> Take() {
    const QMutexLocker Lock(&FMutex);
    if (FTexts.isEmpty()) {
      return std::nullopt;
    }
    return FTexts.takeFirst();
  }
  void Clear() {
    const QMutexLocker Lock(&FMutex);
    FTexts.clear();
  }

private:
  QMutex FMutex;
  QStringList FTexts;
};

// The speech thread's side: makes the voice when first asked and feeds it the waiting callouts.
class TSpeechWorker : public QObject {
public:
  TSpeechWorker(TVoiceMaker MakeVoice, std::shared_ptr<TWaitingCallouts> Waiting)
      : FMakeVoice(std::move(MakeVoice)), FWaiting(std::move(Waiting)) {}

  void SpeakWaiting() {
    TVoice* Speaker = Voice();
    if (Speaker == nullptr) {
      FWaiting->Clear();
      return;
    }
    if (Speaker->Speaking()) {
      return;
    }
    if (const std::optional<QString> Text = FWaiting->Take()) {
      Speaker->Speak(*Text);
    }
  }

  void Stop() {
    if (FVoice) {
      FVoice->Stop();
    }
  }

private:
  TVoice* Voice() {
    if (!FVoiceMade) {
      FVoiceMade = true;
      FVoice = FMakeVoice();
      if (FVoice) {
        connect(FVoice.get(), &TVoice::Done, this, &TSpeechWorker::SpeakWaiting);
      }
    }
    return FVoice.get();
  }

  TVoiceMaker FMakeVoice;
  std::shared_ptr<TWaitingCallouts> FWaiting;
  std::unique_ptr<TVoice> FVoice;
  bool FVoiceMade = false;
};

TQtSpeechPort::TQtSpeechPort(TVoiceMaker MakeVoice)
    : FWaiting(std::make_shared<TWaitingCallouts>()), FThread(std::make_unique<QThread>()),
      FWorker(new TSpeechWorker(std::move(MakeVoice), FWaiting)) {
  FThread->setObjectName(QStringLiteral("Orbivane speech"));
  FWorker->moveToThread(FThread.get());
  QObject::connect(FThread.get(), &QThread::finished, FWorker, &QObject::deleteLater);
  // Only for a thread let go at the end (below); one that is waited for is deleted with the port.
  QObject::connect(FThread.get(), &QThread::finished, FThread.get(), &QObject::deleteLater);
  FThread->start();
  // The voice starts at once, so that the first callout need not wait for it.
  QMetaObject::invokeMethod(FWorker, &TSpeechWorker::SpeakWaiting, Qt::QueuedConnection);
}

TQtSpeechPort::~TQtSpeechPort() {
  FWaiting->Clear();
  FThread->quit();
  if (!FThread->wait(QDeadlineTimer(EndWaitMs))) {
    // The voice is still being made (a speech server that does not answer): rather than hold up the
    // program's end, the thread is let go; it ends by itself once the voice is made.
    FThread.release();
  }
}

void TQtSpeechPort::Say(const QString& Text) {
  if (Text.isEmpty()) {
    return;
  }
  FWaiting->Add(Text);
  QMetaObject::invokeMethod(FWorker, &TSpeechWorker::SpeakWaiting, Qt::QueuedConnection);
}

void TQtSpeechPort::StopSpeaking() {
  FWaiting->Clear();
  QMetaObject::invokeMethod(FWorker, &TSpeechWorker::Stop, Qt::QueuedConnection);
}

std::unique_ptr<TSpeechPort> MakeSpeechPort() {
  return std::make_unique<TQtSpeechPort>();
}
