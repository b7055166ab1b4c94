/*
 * Keeps particles packed in slots 0 to count_ - 1 across parallel arrays, so one index means the
 * same particle in each of them.
 */
#include "engine/particles/particle_arrays.h"

#include <algorithm>

namespace tiltwick::engine {
namespace {

template <class Vector>
void moveSlot(Vector& v, std::size_t to, std::size_t from) {
  v[to] = v[from];
}

}  // namespace

std::size_t ParticleArrays::add() {
  if (count_ == capacity()) grow();
  const std::size_t i = count_++;
  x[i] = y[i] = vx[i] = vy[i] = 0;
  ageMs[i] = lifeMs[i] = 0;
  alpha[i] = scale[i] = rotation[i] = 0;
  color[i] = Color{};
  attachment[i] = 0;
  return i;
}

// Order is not kept: removing slot 1 of 5 copies slot 4 into it and leaves 4.
void ParticleArrays::removeAt(std::size_t i) {
  if (i >= count_) return;
  const std::size_t last = --count_;
  if (i == last) return;
  moveSlot(x, i, last);
  moveSlot(y, i, last);
  moveSlot(vx, i, last);
  moveSlot(vy, i, last);
  moveSlot(ageMs, i, last);
  moveSlot(lifeMs, i, last);
  moveSlot(alpha, i, last);
  moveSlot(scale, i, last);
  moveSlot(rotation, i, last);
  moveSlot(color, i, last);
  moveSlot(attachment, i, last);
}

// Capacity runs 32, 64, 128. The arrays must be resized together because capacity() looks at x
// alone.
void ParticleArrays::grow() {
  const std::size_t next = std::max<std::size_t>(32, capacity() * 2);
  for (auto* v : {&x, &y, &vx, &vy, &ageMs, &lifeMs, &alpha, &scale, &rotation}) v->resize(next);
  color.resize(next);
  attachment.resize(next);
}

void ParticleArrays::freeMemory() {
  *this = ParticleArrays{};
}

}  // namespace tiltwick::engine
