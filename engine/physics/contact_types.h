#pragma once
// What a recorded contact is made of: its phase and the stable ids of its two bodies.
#include <cstdint>

namespace tiltwick::engine::physics {

// Never reused within a world's life, so a contact can name a body that has since been removed.
using BodyId = std::uintptr_t;

enum class ContactPhase { began, ended };

}  // namespace tiltwick::engine::physics
