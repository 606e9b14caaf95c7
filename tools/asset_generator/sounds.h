// sounds.h: the two sound effects, synthesised, and their 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PcmSound {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;  // mono
};

// A soft glassy tap for lifting and setting down a piece. Its own rate is 16000 samples per second,
// and the game may replay it at 12000: both give a gentle knock, a fourth apart.
PcmSound SynthesisePieceTap();
// The chime when a level is formed: a rising arpeggio of bell tones, about 1.8 s.
PcmSound SynthesiseChime();

bool WriteWav(const std::string& path, const PcmSound& sound);
