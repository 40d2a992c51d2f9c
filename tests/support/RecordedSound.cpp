/*
 * Stands in for the mixer's audio and speech outputs and writes down what they are asked to do.
 * Both ports append to one log, so sounds and spoken texts keep their order relative to each
 * other. Tests call RecordSound first, let the game run, then read the log whole or through its
 * filters.
 */
#include "RecordedSound.h"

#include "SoundMixer_u.h"

namespace {

class TRecordingAudio : public TAudioPort {
public:
  explicit TRecordingAudio(TSoundLog& Log) : FLog(Log) {}
  void SetVoices(const TVoices& Voices) override {
    // Kind stays at its default, rkVoices, which Voices() looks for.
    TSoundRecord Record;
    Record.Voices = Voices;
    FLog.Records.push_back(Record);
  }
  void PlayEffect(TSoundCue Cue) override {
    TSoundRecord Record;
    Record.Kind = TSoundRecord::rkEffect;
    Record.Cue = Cue;
    FLog.Records.push_back(Record);
  }
  // The cue is only a filler here: Effects() goes by Kind, so it never counts as a played effect.
  void Silence() override { FLog.Records.push_back({TSoundRecord::rkSilence, {}, scCountdownTick, 0, {}}); }
  void SetVolume(double Share) override {
    FLog.Records.push_back({TSoundRecord::rkVolume, {}, scCountdownTick, Share, {}});
  }

private:
  TSoundLog& FLog;
};

class TRecordingSpeech : public TSpeechPort {
public:
  explicit TRecordingSpeech(TSoundLog& Log) : FLog(Log) {}
  void Say(const QString& Text) override {
    FLog.Records.push_back({TSoundRecord::rkSpeech, {}, scCountdownTick, 0, Text});
  }
  void StopSpeaking() override {
    FLog.Records.push_back({TSoundRecord::rkStopSpeaking, {}, scCountdownTick, 0, {}});
  }

private:
  TSoundLog& FLog;
};

} // namespace

std::vector<TSoundCue> TSoundLog::Effects() const {
  std::vector<TSoundCue> Result;
  for (const TSoundRecord& Record : Records) {
    if (Record.Kind == TSoundRecord::rkEffect) {
      Result.push_back(Record.Cue);
    }
  }
  return Result;
}

std::vector<QString> TSoundLog::Spoken() const {
  std::vector<QString> Result;
  for (const TSoundRecord& Record : Records) {
    if (Record.Kind == TSoundRecord::rkSpeech) {
      Result.push_back(Record.Text);
    }
  }
  return Result;
}

TVoices TSoundLog::Voices() const {
  // The newest record of voices or silence decides; effects, volume and speech are passed over.
  // Voices, silence, effect gives no voices.
  for (auto Record = Records.rbegin(); Record != Records.rend(); ++Record) {
    if (Record->Kind == TSoundRecord::rkVoices) {
      return Record->Voices;
    }
    if (Record->Kind == TSoundRecord::rkSilence) {
      return {};
    }
  }
  return {};
}

TSoundLog& RecordSound() {
  // Static, because the ports keep references to it. A second call keeps the earlier records;
  // Clear() empties them.
  static TSoundLog Log;
  SoundMixer().SetPorts(std::make_unique<TRecordingAudio>(Log), std::make_unique<TRecordingSpeech>(Log));
  return Log;
}
