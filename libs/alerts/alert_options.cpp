/*
 * Turns a popup's 0 to 255 channels into fractions, then into an engine colour.
 */
#include "libs/alerts/alert_options.h"

#include "libs/common/colour_fractions.h"

namespace tiltwick::libs {

engine::Color shownAlertColour(const AlertColour& colour) {
  return common::shownColour(common::rgb(colour.red, colour.green, colour.blue, colour.alpha));
}

}  // namespace tiltwick::libs
