#pragma once
// The live particles of one emitter, stored field by field. The arrays grow only when every
// slot is taken; a dead particle's slot is filled by the last live one, so a warmed-up emitter
// allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/display/geometry.h"

namespace tiltwick::engine {

class ParticleArrays {
 public:
  std::size_t size() const { return count_; }
  std::size_t capacity() const { return x.size(); }
  bool empty() const { return count_ == 0; }

  // Appends a particle with every field zero and returns its index.
  std::size_t add();
  // Fills slot i with the last particle; the caller must not advance i afterwards.
  void removeAt(std::size_t i);
  // Drops every particle and keeps the arrays for reuse.
  void clear() { count_ = 0; }
  // Drops every particle and gives the memory back.
  void freeMemory();

  // Positions are in the space of the emitter's parent.
  std::vector<float> x, y, vx, vy;
  std::vector<float> ageMs, lifeMs;
  std::vector<float> alpha, scale, rotation;
  std::vector<Color> color;
  std::vector<std::uint16_t> attachment;  // which of the emitter's attachments made it

 private:
  void grow();
  std::size_t count_ = 0;
};

}  // namespace tiltwick::engine
