#pragma once
// How a text falls into lines: at each '\n' and, given a width, at the spaces where a line would
// grow wider than it. Measuring is the caller's (a font at a size), so the rule is the same for
// every painter and can be checked without one.
#include <functional>
#include <string>
#include <vector>

namespace tiltwick::engine {

// The width of one line of text, in whatever unit `maxWidth` is given in.
using LineMeasure = std::function<float(const std::string&)>;

// With `maxWidth` of 0 or less, only '\n' breaks. Otherwise each line holds as many whole words
// as fit; a word wider than `maxWidth` stands on a line of its own, whole. The spaces at a break
// are dropped; other spaces are kept as written.
std::vector<std::string> wrapLines(const std::string& text, float maxWidth, const LineMeasure& measure);

}  // namespace tiltwick::engine
