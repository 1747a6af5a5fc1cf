// The one process-wide pseudo-random generator.
//
// Random(n) is uniform in 0..n-1 without bias (Lemire's multiply-and-reject on a
// xoshiro256** stream). Reseed() takes the seed from the clock, as the generators
// of the steps do before they draw. In the deterministic mode (a master seed set
// by a test, a benchmark or --seed) every reseed takes its seed from a sequence
// derived from the master seed instead, so a whole task replays exactly.
#pragma once

#include <cstdint>

namespace korvella {

// Uniform in 0..n-1; 0 when n <= 0 (as the platform's Random(0) does).
int Random(int n);

// Uniform in [0, 1).
double Random_дробное();

// Reseeds: from the clock, or from the seed sequence in the deterministic mode.
void Reseed();

// Enters the deterministic mode with the given master seed and reseeds.
void Установить_главное_зерно(std::uint64_t зерно);

// Leaves the deterministic mode (the next reseed takes the clock again).
void Снять_главное_зерно();

bool Детерминированный_режим();

// A generator of a search's own, for results that depend on the search's inputs
// alone: SplitMix64, the same sequence on every platform.
struct Свой_генератор {
  std::uint64_t состояние;

  std::uint64_t Следующее() {
    std::uint64_t z = (состояние += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in 0..n−1 (multiply-shift: a bias below n / 2^32).
  int Число(int n) {
    return static_cast<int>(((Следующее() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }
  double Доля() { return static_cast<double>(Следующее() >> 11) * 0x1.0p-53; }  // in [0, 1)
};

}  // namespace korvella
