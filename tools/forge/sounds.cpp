/*
 * Synthesises the game's sound effects as 16-bit samples. makeSound picks a builder by recipe;
 * each one starts from a silent buffer of fixed length, adds tones or noise to it and passes it
 * through finish. Times are in seconds and pitches in hertz.
 */
#include "tools/forge/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/forge/synth.h"
#include "tools/forge/wav_writer.h"

namespace tiltwick::forge {
namespace {

// A button click: a short bright tick over a soft knock.
std::vector<std::int16_t> click() {
  Samples s = silence(0.07);
  Noise noise(0xC11C);
  addNoiseBurst(s, noise, 0, 0.6, 7000, 0.004);
  addPartial(s, {.fromHz = 2300, .toHz = 1800, .glide = 0.02, .level = 0.5, .attack = 0.0005, .decay = 0.012});
  addPartial(s, {.fromHz = 700, .toHz = 500, .glide = 0.03, .level = 0.4, .attack = 0.001, .decay = 0.018});
  return finish(s, 0.7, 0.5, 8);
}

// Bell notes rising C, E, G, C: the new-best chime.
std::vector<std::int16_t> chime() {
  Samples s = silence(1.5);
  constexpr std::array<double, 4> kNotes{1046.5, 1318.5, 1568.0, 2093.0};
  // The notes start at 0, 0.1, 0.2 and 0.3 s and ring over one another. The last still has 1.2 s
  // of the buffer to fade in.
  for (size_t i = 0; i < kNotes.size(); ++i) {
    const double start = 0.1 * static_cast<double>(i);
    const double f = kNotes[i];
    addPartial(s, {.start = start, .fromHz = f, .toHz = f, .level = 0.5, .attack = 0.003, .decay = 0.45});
    // The overtones at 2.76 and 5.4 times the note aren't whole multiples, which is what makes it
    // sound like struck metal. The higher ones are quieter and die sooner.
    addPartial(s, {.start = start, .fromHz = f * 2.76, .toHz = f * 2.76, .level = 0.14, .attack = 0.002, .decay = 0.18});
    addPartial(s, {.start = start, .fromHz = f * 5.4, .toHz = f * 5.4, .level = 0.06, .attack = 0.001, .decay = 0.08});
  }
  return finish(s, 0.8, 2, 60);
}

// A beep that drops away: the end-of-game sound.
std::vector<std::int16_t> beepDrop() {
  Samples s = silence(0.75);
  addPartial(s, {.fromHz = 880, .toHz = 880, .level = 0.5, .attack = 0.003, .decay = 0.05});
  addPartial(s, {.start = 0.12, .fromHz = 880, .toHz = 160, .glide = 0.5, .level = 0.55, .attack = 0.004, .decay = 0.3});
  // Both ends are three times those of the tone above (2640 = 3 * 880, 480 = 3 * 160), with the
  // same start and glide, so the two fall together.
  addPartial(s, {.start = 0.12, .fromHz = 2640, .toHz = 480, .glide = 0.5, .level = 0.15, .attack = 0.004, .decay = 0.2});
  return finish(s, 0.75, 2, 40);
}

// The plunger's spring: a low tone wobbling back to rest.
std::vector<std::int16_t> boing() {
  Samples s = silence(0.7);
  const double rate = kSampleRate;
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch swings by up to 35% thirteen times a second, and the swing fades as the sound goes
    // on.
    const double wobble = 1 + 0.35 * std::exp(-t / 0.22) * std::sin(2 * std::numbers::pi * 13 * t);
    // Before the wobble, the pitch starts at 270 Hz and settles toward 150 Hz.
    const double hz = (150 + 120 * std::exp(-t / 0.06)) * wobble;
    // The phase is summed step by step because the pitch changes with each sample; sin(2π * hz *
    // t) would jump in phase as hz moved.
    phase += 2 * std::numbers::pi * hz / rate;
    // The 4 ms ramp starts the sound from zero, avoiding a click.
    const double level = std::min(t / 0.004, 1.0) * std::exp(-t / 0.2);
    s[i] = static_cast<float>(level * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase)));
  }
  return finish(s, 0.8, 1, 40);
}

// Two quick bright notes: a block knocked out.
std::vector<std::int16_t> score() {
  Samples s = silence(0.42);
  addPartial(s, {.fromHz = 1760, .toHz = 1760, .level = 0.5, .attack = 0.002, .decay = 0.08});
  addPartial(s, {.fromHz = 3520, .toHz = 3520, .level = 0.12, .attack = 0.002, .decay = 0.04});
  // The second note enters while the first is fading. Each has a quieter partial an octave up that
  // dies sooner.
  addPartial(s, {.start = 0.075, .fromHz = 2637, .toHz = 2637, .level = 0.55, .attack = 0.002, .decay = 0.12});
  addPartial(s, {.start = 0.075, .fromHz = 5274, .toHz = 5274, .level = 0.12, .attack = 0.002, .decay = 0.05});
  return finish(s, 0.75, 1, 30);
}

// A knock of the ball on a wall, from hardest (1) to softest (5): louder, brighter and longer
// when hard.
std::vector<std::int16_t> hit(int strength) {
  struct Knock {
    double peak, cutoff, hz, length, decay;
  };
  constexpr std::array<Knock, 5> kKnocks{{
      {0.95, 6500, 430, 0.18, 0.045},
      {0.8, 5000, 390, 0.16, 0.038},
      {0.62, 3600, 350, 0.14, 0.032},
      {0.45, 2500, 310, 0.12, 0.026},
      {0.3, 1700, 270, 0.1, 0.02},
  }};
  // Strengths outside 1 to 5 use the nearest row, so 0 sounds with the hardest knock's settings
  // and 9 with the softest's.
  const Knock& k = kKnocks.at(static_cast<size_t>(std::clamp(strength, 1, 5) - 1));
  Samples s = silence(k.length);
  // Each strength from 1 to 5 gives Noise its own number, 0x418 to 0x41C.
  Noise noise(0x417u + static_cast<std::uint32_t>(strength));
  addNoiseBurst(s, noise, 0, 0.7, k.cutoff, k.decay * 0.35);
  // The pitch drops quickly onto the row's tone: the hardest knock falls from 688 to 430 Hz in
  // 0.02 s.
  addPartial(s, {.fromHz = k.hz * 1.6, .toHz = k.hz, .glide = 0.02, .level = 0.8, .attack = 0.001, .decay = k.decay});
  addPartial(s, {.fromHz = k.hz * 2.7, .toHz = k.hz * 2.3, .glide = 0.02, .level = 0.2, .attack = 0.001, .decay = k.decay * 0.5});
  return finish(s, k.peak, 0.5, 10);
}

}  // namespace

// `variant` matters for hitSound alone, where it is the strength. Image recipes and fontCopy
// throw.
std::vector<std::int16_t> makeSound(Recipe recipe, int variant) {
  switch (recipe) {
    case Recipe::clickSound: return click();
    case Recipe::chimeSound: return chime();
    case Recipe::dropSound: return beepDrop();
    case Recipe::boingSound: return boing();
    case Recipe::scoreSound: return score();
    case Recipe::hitSound: return hit(variant);
    default: throw std::invalid_argument("recipe is not a sound");
  }
}

}  // namespace tiltwick::forge
