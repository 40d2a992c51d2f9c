// Ports for the mixer that record what they were asked to play and say, instead of sounding. Every
// widget test program starts with them, so no test opens the machine's sound device unless it
// means to.
#pragma once

#include "AudioPorts_u.h"

#include <QString>

#include <memory>
#include <vector>

// What the mixer asked, in order.
struct TSoundRecord {
  enum TKind { rkVoices, rkEffect, rkSilence, rkVolume, rkSpeech, rkStopSpeaking };
  TKind Kind = rkVoices;
  TVoices Voices;
  TSoundCue Cue = scCountdownTick;
  double Volume = 0;
  QString Text;
};

struct TSoundLog {
  std::vector<TSoundRecord> Records;
  std::vector<TSoundCue> Effects() const;
  std::vector<QString> Spoken() const;
  // The continuous sounds as last asked.
  TVoices Voices() const;
  void Clear() { Records.clear(); }
};

// Puts recording ports into the program's mixer; the log lives as long as the program.
TSoundLog& RecordSound();
