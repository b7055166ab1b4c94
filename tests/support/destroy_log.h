#pragma once
// Records, under a name, when it is destroyed: held by a call, it shows when a registry lets go of it.
#include <string>
#include <utility>
#include <vector>

namespace tiltwick::testing {

struct DestroyLog {
  DestroyLog(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~DestroyLog() { log_.push_back(name_); }
  std::vector<std::string>& log_;
  std::string name_;
};

}  // namespace tiltwick::testing
