#pragma once
// Rounding with halves upward, towards plus infinity, in plain double arithmetic.
namespace tiltwick::libs::common {

// ⌊x + 0.5⌋; with places, ⌊x × 10^places + 0.5⌋ ÷ 10^places (negative places round to tens,
// hundreds…). No correction for binary fractions: 1.005 to 2 places gives 1.0.
double round(double x);
double round(double x, double places);

}  // namespace tiltwick::libs::common
