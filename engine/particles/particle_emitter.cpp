/*
 * Simulates and draws the particles of one emitter. An attached type goes to the schedule as a raw
 * pointer and to a parallel list that keeps it alive, and each particle stores the index of its
 * attachment. On every advance the live particles are stepped first, then the schedule calls back
 * for each birth that falls due, and a newborn goes through that same step for the part of the
 * frame it has lived. Drawing reads the resulting arrays and changes nothing.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {
namespace {

constexpr float degreesToRadians = static_cast<float>(M_PI) / 180.0f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Treats the particle as a circle and compares strictly, so one that just touches the edge stays:
// with left at 0 and radius 8, it is outside below x = -8, not at -8.
bool outsideScreen(Point content, float radius, const ScreenArea& screen) {
  return content.x + radius < screen.left || content.x - radius > screen.left + screen.width ||
         content.y + radius < screen.top || content.y - radius > screen.top + screen.height;
}

}  // namespace

void ParticleEmitter::attach(std::shared_ptr<const ParticleParams> type, const EmissionDef& emission) {
  if (!type) return;
  ParticleAttachment a;
  // The schedule's raw pointer is taken before the shared pointer is moved into attachedTypes_,
  // which must hold it for as long as the schedule and the particles refer to it.
  a.type = type.get();
  a.ratePerSecond = emission.ratePerSecond;
  a.durationMs = emission.durationMs;
  a.delayMs = emission.delayMs;
  schedule_.attach(a);
  attachedTypes_.push_back(std::move(type));
}

void ParticleEmitter::release() {
  // The schedule's raw pointers go before the owners behind them, and the particles go too because
  // their attachment indices would point at nothing.
  schedule_.clear();
  attachedTypes_.clear();
  particles_.freeMemory();
  markerVisible_ = false;
}

void ParticleEmitter::advance(double elapsedMs, RandomSource& random, const ScreenArea& screen) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative times.
  if (!(elapsedMs > 0)) return;
  const Affine parentToContent = parent() ? parent()->contentTransform() : Affine{};
  // The index stays put after a removal, since another particle may now occupy that slot and still
  // needs its step. Births come after this loop, so a newborn isn't also moved by the whole frame.
  for (std::size_t i = 0; i < particles_.size();) {
    if (step(i, elapsedMs, parentToContent, screen)) {
      ++i;
    } else {
      particles_.removeAt(i);
    }
  }
  schedule_.run(elapsedMs, [&](std::size_t attachment, double ageMs) {
    spawn(attachment, ageMs, random, parentToContent, screen);
  });
}

void ParticleEmitter::spawn(std::size_t attachment, double ageMs, RandomSource& random,
                            const Affine& parentToContent, const ScreenArea& screen) {
  // Checked before anything is drawn from the random source, so a skipped birth uses up no
  // numbers.
  if (particles_.size() >= maxParticles) return;
  const ParticleParams& p = *schedule_.attachments()[attachment].type;
  ParticleArrays& a = particles_;
  const std::size_t i = a.add();

  // Every birth draws the same six numbers, so one type's parameters never shift another's.
  const float uDirection = random.unit(), uSpeed = random.unit(), uAlpha = random.unit();
  const float uScale = random.unit(), uRotation = random.unit(), uPlace = random.unit();
  const float uPlace2 = random.unit();

  const float emitterTurn = rotation();
  // The spread is centred: a direction of -90 with a spread of 30 gives angles from -105 up to
  // -75.
  const float direction = p.direction + (p.directionFromEmitter ? emitterTurn : 0.0f) +
                          (uDirection - 0.5f) * p.directionSpread;
  const float speed = p.speed + uSpeed * p.speedVariation;
  const float r = direction * degreesToRadians;
  a.vx[i] = std::cos(r) * speed;
  a.vy[i] = std::sin(r) * speed;

  Point offset{};
  if (p.emissionShape == EmissionShape::rectangle) {
    offset = {(uPlace - 0.5f) * p.emissionArea.width, (uPlace2 - 0.5f) * p.emissionArea.height};
  } else if (p.emissionShape == EmissionShape::disc) {
    // The square root spreads births evenly over the disc's area instead of crowding the centre:
    // with a width of 40, uPlace = 0.25 gives a radius of 10, so a quarter of the births fall in
    // the inner half, which is a quarter of the area.
    const float radius = 0.5f * p.emissionArea.width * std::sqrt(uPlace);
    const float angle = uPlace2 * 2.0f * static_cast<float>(M_PI);
    offset = {radius * std::cos(angle), radius * std::sin(angle)};
  }
  // The emission area turns with the emitter even when directionFromEmitter is off.
  const Point turned = Affine::rotate(emitterTurn).apply(offset);
  a.x[i] = x() + turned.x;
  a.y[i] = y() + turned.y;

  a.lifeMs[i] = p.lifeSpan;
  a.alpha[i] = clamp01(p.alpha + uAlpha * p.alphaVariation);
  a.scale[i] = std::max(0.0f, p.scale + uScale * p.scaleVariation);
  // Under faceTravel this angle is what a particle born without speed keeps, because step only
  // turns those that move.
  a.rotation[i] = p.faceTravel ? direction : p.rotation + uRotation * p.rotationVariation;
  a.color[i] = p.startColor;
  a.attachment[i] = static_cast<std::uint16_t>(attachment);

  // Born part-way through the step: it has lived the rest of it already.
  if (!step(i, ageMs, parentToContent, screen)) a.removeAt(i);
}

bool ParticleEmitter::step(std::size_t i, double elapsedMs, const Affine& parentToContent,
                           const ScreenArea& screen) {
  ParticleArrays& a = particles_;
  const ParticleParams& p = *schedule_.attachments()[a.attachment[i]].type;
  // Fades and scales change course by the age at the start of the step.
  const float age = a.ageMs[i];
  a.ageMs[i] += static_cast<float>(elapsedMs);
  // Life was copied at birth, so a later edit of lifeSpan leaves live particles alone.
  if (a.ageMs[i] >= a.lifeMs[i]) return false;
  const float s = static_cast<float>(elapsedMs / 1000.0);

  if (p.speedChange != 0) {
    const float speed = std::hypot(a.vx[i], a.vy[i]);
    if (speed > 0) {
      // Scaling both components keeps the heading, and the floor at zero stops a particle instead
      // of reversing it: speed 100 with a change of -300 over 0.5 s gives factor 0.
      const float factor = std::max(0.0f, speed + p.speedChange * s) / speed;
      a.vx[i] *= factor;
      a.vy[i] *= factor;
    }
  }
  // The pull is added before the move, so it already counts in this step: weight 1 over 0.1 s adds
  // 29.4 to vy and 2.94 points to y.
  a.vy[i] += p.weight * weightPull * s;
  a.x[i] += a.vx[i] * s;
  a.y[i] += a.vy[i] * s;

  // A fade-out speed of 0 means the fade-out never begins and fadeInSpeed applies for the whole
  // life; scaling below works alike.
  const bool fadingOut = p.fadeOutSpeed != 0 && age >= p.fadeOutDelay;
  a.alpha[i] = clamp01(a.alpha[i] + (fadingOut ? p.fadeOutSpeed : p.fadeInSpeed) * s);
  const bool scalingOut = p.scaleOutSpeed != 0 && age >= p.scaleOutDelay;
  a.scale[i] = std::max(0.0f, a.scale[i] + (scalingOut ? p.scaleOutSpeed : p.scaleInSpeed) * s);

  if (p.faceTravel) {
    if (a.vx[i] != 0 || a.vy[i] != 0) a.rotation[i] = std::atan2(a.vy[i], a.vx[i]) / degreesToRadians;
  } else {
    a.rotation[i] += p.rotationChange * s;
  }

  if (p.removeOffScreen) {
    const float radius = 0.5f * std::max(p.imageSize.width, p.imageSize.height) * a.scale[i];
    if (outsideScreen(parentToContent.apply({a.x[i], a.y[i]}), radius, screen)) return false;
  }
  return true;
}

void ParticleEmitter::addPictureFiles(std::vector<std::string>& files) const {
  for (const ParticleAttachment& attachment : schedule_.attachments())
    if (!attachment.type->image.empty()) files.push_back(attachment.type->image);
}

void ParticleEmitter::draw(Painter& painter, const Affine& parentToContent, float parentAlpha) const {
  if (!isVisible()) return;
  const float groupAlpha = parentAlpha * alpha();
  if (groupAlpha <= 0) return;
  const ParticleArrays& a = particles_;
  const auto& attached = schedule_.attachments();
  for (std::size_t i = 0; i < a.size(); ++i) {
    const float particleAlpha = groupAlpha * a.alpha[i] * a.color[i].a / 255.0f;
    if (particleAlpha <= 0 || a.scale[i] <= 0) continue;
    const ParticleParams& p = *attached[a.attachment[i]].type;
    // Applied right to left: scale, turn, place in the parent's space, then the parent's
    // transform. The emitter's own position and rotation were used up at birth and must not enter
    // here.
    const Affine m = parentToContent * Affine::translate(a.x[i], a.y[i]) * Affine::rotate(a.rotation[i]) *
                     Affine::scale(a.scale[i], a.scale[i]);
    if (p.image.empty()) {
      painter.fillCircle(m, 0.5f * p.imageSize.width, a.color[i], particleAlpha);
    } else {
      painter.drawImage(p.image, m, p.imageSize, nullptr, a.color[i], particleAlpha, p.blend);
    }
  }
  if (markerVisible_) DisplayObject::draw(painter, parentToContent, parentAlpha);
}

void ParticleEmitter::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  const Color marker{255, 80, 40, 255};
  painter.strokeCircle(toContent, markerRadius, 2, marker, alpha);
  // The shift comes before toContent is applied, so the tick turns with the emitter.
  painter.fillRect(toContent * Affine::translate(markerRadius, 0), {markerRadius, 2}, marker, alpha);
}

}  // namespace tiltwick::engine
