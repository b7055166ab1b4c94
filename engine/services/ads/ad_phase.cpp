/*
 * Converts ad phases to and from report names by handing one table to the shared enum lookups, so
 * both directions use the same spelling.
 */
#include <utility>

#include "engine/base/enum_names.h"
#include "engine/services/ads/ad_plugin.h"

namespace tiltwick::engine {

namespace {
// A new phase needs a row here, as both functions pass only this table.
constexpr std::pair<AdPhase, const char*> kAdPhaseNames[] = {
    {AdPhase::init, "init"},       {AdPhase::loaded, "loaded"},
    {AdPhase::displayed, "displayed"}, {AdPhase::playbackBegan, "playbackBegan"},
    {AdPhase::hidden, "hidden"},   {AdPhase::playbackEnded, "playbackEnded"},
    {AdPhase::clicked, "clicked"}, {AdPhase::failed, "failed"},
};
}  // namespace

const char* adPhaseName(AdPhase phase) { return nameOf<AdPhase>(kAdPhaseNames, phase); }

std::optional<AdPhase> adPhaseFromName(std::string_view name) { return valueNamed<AdPhase>(kAdPhaseNames, name); }

}  // namespace tiltwick::engine
