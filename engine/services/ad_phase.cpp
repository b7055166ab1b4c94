/*
 * Translates ad phases to and from their report names by searching one table in both directions,
 * so the two lookups share each spelling.
 */
#include <utility>

#include "engine/services/ad_plugin.h"

namespace tiltwick::engine {

namespace {
constexpr std::pair<AdPhase, const char*> kAdPhaseNames[] = {
    {AdPhase::init, "init"},       {AdPhase::loaded, "loaded"},
    {AdPhase::displayed, "displayed"}, {AdPhase::playbackBegan, "playbackBegan"},
    {AdPhase::hidden, "hidden"},   {AdPhase::playbackEnded, "playbackEnded"},
    {AdPhase::clicked, "clicked"}, {AdPhase::failed, "failed"},
};
}  // namespace

const char* adPhaseName(AdPhase phase) {
  for (const auto& [known, name] : kAdPhaseNames)
    if (known == phase) return name;
  // Reached by a value without a row; adPhaseFromName("unknown") gives no phase back.
  return "unknown";
}

std::optional<AdPhase> adPhaseFromName(std::string_view name) {
  for (const auto& [phase, known] : kAdPhaseNames)
    if (name == known) return phase;
  return std::nullopt;
}

}  // namespace tiltwick::engine
