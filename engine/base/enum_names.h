#pragma once
// Enums whose values carry names where an outside contract (the trace, scripts, a plug-in's
// reports) spells them: one table of {value, name} rows per enum, read both ways.
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace tiltwick::engine {

template <class Enum>
using EnumNames = std::span<const std::pair<Enum, const char*>>;

// The row's name, or "unknown" for a value the table does not hold.
template <class Enum>
const char* nameOf(EnumNames<Enum> names, Enum value) {
  for (const auto& [known, name] : names)
    if (known == value) return name;
  return "unknown";
}

// The value a name stands for, compared exactly; none for a name the table does not hold.
template <class Enum>
std::optional<Enum> valueNamed(EnumNames<Enum> names, std::string_view name) {
  for (const auto& [value, known] : names)
    if (name == known) return value;
  return std::nullopt;
}

}  // namespace tiltwick::engine
