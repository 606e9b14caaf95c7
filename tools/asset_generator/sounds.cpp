// sounds.cpp: additive synthesis of the tap and the chime, and the WAV writer.
#include "tools/asset_generator/sounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/system/atomic_file.h"

namespace {

constexpr double TwoPi = 6.283185307179586;

struct Partial {
  double ratio;  // of the fundamental
  double amplitude;
  double decay;  // seconds for the partial to fall to 1/e
};

// Adds one struck tone (a sum of exponentially decaying partials) into `mix` at `start` seconds.
void AddTone(std::vector<double>& mix, int rate, double start, double fundamental,
             const std::vector<Partial>& partials, double gain) {
  const auto first = static_cast<std::size_t>(start * rate);
  for (std::size_t i = first; i < mix.size(); ++i) {
    const double t = static_cast<double>(i - first) / rate;
    const double attack = std::min(1.0, t / 0.002);  // 2 ms onset, no click
    double value = 0;
    for (const Partial& p : partials) {
      value += p.amplitude * std::exp(-t / p.decay) * std::sin(TwoPi * fundamental * p.ratio * t);
    }
    mix[i] += gain * attack * value;
  }
}

PcmSound ToPcm(const std::vector<double>& mix, int rate) {
  double peak = 1e-9;
  for (double v : mix) {
    peak = std::max(peak, std::abs(v));
  }
  PcmSound sound{rate, {}};
  const double scale = 0.7 * 32767.0 / peak;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    // The last 20 ms fade to silence so the sound never ends on a step.
    const double tail = std::min(1.0, static_cast<double>(mix.size() - i) / (0.02 * rate));
    sound.samples.push_back(static_cast<std::int16_t>(std::lround(mix[i] * scale * tail)));
  }
  return sound;
}

void PutLe(std::string& file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    file.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

}  // namespace

PcmSound SynthesisePieceTap() {
  constexpr int Rate = 16000;
  std::vector<double> mix(static_cast<std::size_t>(Rate * 0.16));
  // A small glass bead on stone: a warm body tone with two short inharmonic overtones.
  AddTone(mix, Rate, 0.0, 620.0, {{1.0, 1.0, 0.045}, {2.32, 0.35, 0.018}, {4.1, 0.15, 0.008}}, 1.0);
  AddTone(mix, Rate, 0.0, 310.0, {{1.0, 0.5, 0.03}}, 1.0);
  return ToPcm(mix, Rate);
}

PcmSound SynthesiseChime() {
  constexpr int Rate = 44100;
  std::vector<double> mix(static_cast<std::size_t>(Rate * 1.8));
  // Bell partials: hum, prime, minor third, fifth and nominal, with the upper ones dying first.
  const std::vector<Partial> bell = {{0.5, 0.35, 0.9},  {1.0, 1.0, 0.7},  {1.19, 0.3, 0.45},
                                     {1.5, 0.25, 0.35}, {2.0, 0.35, 0.3}, {2.76, 0.12, 0.15}};
  // A rising major arpeggio, the last note held.
  const double notes[] = {523.25, 659.26, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) {
    AddTone(mix, Rate, 0.11 * i, notes[i], bell, i == 3 ? 1.0 : 0.75);
  }
  return ToPcm(mix, Rate);
}

bool WriteWav(const std::string& path, const PcmSound& sound) {
  std::string file;
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  file.append("RIFF", 4);
  PutLe(file, 36 + dataBytes, 4);
  file.append("WAVEfmt ", 8);
  PutLe(file, 16, 4);
  PutLe(file, 1, 2);  // PCM
  PutLe(file, 1, 2);  // mono
  PutLe(file, static_cast<std::uint32_t>(sound.sampleRate), 4);
  PutLe(file, static_cast<std::uint32_t>(sound.sampleRate * 2), 4);
  PutLe(file, 2, 2);
  PutLe(file, 16, 2);
  file.append("data", 4);
  PutLe(file, dataBytes, 4);
  for (std::int16_t s : sound.samples) {
    PutLe(file, static_cast<std::uint16_t>(s), 2);
  }
  return WriteFileAtomically(path, file).ok();
}
