/*
 * Creates an emitter and a particle type, attaches the type with its emission and only then starts
 * the emitter, so that nothing runs without a type.
 */
#pragma once
// One emitter with one type attached, started: the handles keep both alive.
#include <string_view>

#include "engine/particles/particle_effects.h"

namespace tiltwick::test_support {

struct RunningEmitter {
  engine::EmitterHandle emitter;
  engine::ParticleTypeHandle type;
};

inline RunningEmitter startEmitting(engine::ParticleEffects& fx, const engine::ParticleParams& params,
                                    const engine::EmitterDef& def, const engine::EmissionDef& emission,
                                    std::string_view typeName = "T") {
  // Braces evaluate from left to right, so the emitter is always created before the type.
  RunningEmitter running{fx.createEmitter(def), fx.createParticleType(typeName, params)};
  running.emitter.attach(running.type, emission);
  running.emitter.start();
  return running;
}

}  // namespace tiltwick::test_support
