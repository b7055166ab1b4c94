/*
 * Adds a half and takes the floor, so 2.5 gives 3 and -2.5 gives -2.
 */
#include "libs/common/rounding.h"

#include <cmath>

namespace tiltwick::libs::common {

double round(double x) { return std::floor(x + 0.5); }

double round(double x, double places) {
  const double scale = std::pow(10.0, places);
  return std::floor(x * scale + 0.5) / scale;
}

}  // namespace tiltwick::libs::common
