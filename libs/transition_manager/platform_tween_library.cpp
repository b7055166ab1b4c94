/*
 * Translates tween parameters into a call on the platform's tween object and files the returned
 * handle under a number of its own. That number, with this library's address, forms the reference
 * callers use to cancel. Dropping a handle is what stops its tween, so the map of handles decides
 * how long each one runs.
 */
#include "libs/transition_manager/platform_tween_library.h"

#include <array>
#include <utility>

#include "libs/transition_manager/display_object_target.h"

namespace tiltwick::libs {

namespace {

constexpr double defaultTimeMs = 500;

// A property missing here, such as width, is skipped without any notice even when the parameters
// give it.
constexpr std::array<std::pair<TweenProperty, engine::Property>, 6> platformProperties{{
    {TweenProperty::x, engine::Property::x},
    {TweenProperty::y, engine::Property::y},
    {TweenProperty::xScale, engine::Property::xScale},
    {TweenProperty::yScale, engine::Property::yScale},
    {TweenProperty::alpha, engine::Property::alpha},
    {TweenProperty::rotation, engine::Property::rotation},
}};

}  // namespace

TweenRef PlatformTweenLibrary::to(std::shared_ptr<TweenTarget> target, const TweenParams& params) {
  // The cast yields null for a null target as well as for another kind of target, so both end in
  // an empty reference.
  auto* display = dynamic_cast<DisplayObjectTarget*>(target.get());
  engine::DisplayObject* object = display ? display->object() : nullptr;
  if (!object) return {};
  std::vector<std::pair<engine::Property, float>> ends;
  for (const auto& [property, platform] : platformProperties) {
    const std::optional<double> given = params.values[property];
    if (!given) continue;
    // With delta, x at 100 and a given 20 ends at 120; without it, at 20. The current value is
    // read now, not after the delay.
    const double end = params.delta ? object->get(platform) + *given : *given;
    ends.emplace_back(platform, static_cast<float>(end));
  }
  std::function<void()> done;
  // The callback shares ownership of the target wrapper, so the reference it receives is valid
  // even if the caller has let go.
  if (params.onComplete) done = [target, onComplete = params.onComplete] { onComplete(*target); };
  // Handles of finished tweens are swept out here, on the next start, to keep the map from
  // growing.
  std::erase_if(running_, [](const auto& entry) { return !entry.second.isActive(); });
  engine::TaskHandle handle = tweens_.to(
      *object, std::move(ends),
      {params.time.value_or(defaultTimeMs), params.delay.value_or(0),
       engine::easingNamed(params.transition).value_or(engine::Easing::linear), std::move(done)});
  const std::uint64_t id = nextId_++;
  running_.emplace(id, std::move(handle));
  return {this, id};
}

TweenRef PlatformTweenLibrary::from(std::shared_ptr<TweenTarget> target, TweenParams& params) {
  if (!target) return {};
  reverseTowardsParams(*target, params);
  return to(std::move(target), params);
}

void PlatformTweenLibrary::cancel(TweenRef tween) {
  // Ids are counted per library, so another library's reference could carry the same number; the
  // owner must match first.
  if (tween.library == this) running_.erase(tween.id);
}

void PlatformTweenLibrary::cancelAll() {
  running_.clear();
  tweens_.cancelAll();
}

}  // namespace tiltwick::libs
