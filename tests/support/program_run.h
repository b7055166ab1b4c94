#pragma once
// Runs a shell command and collects its exit status and everything it printed.
#include <cstdio>
#include <string>

namespace tiltwick::testing {

struct ProgramRun {
  int status;
  std::string output;  // standard output and standard error, interleaved
};

inline ProgramRun runProgram(const std::string& command) {
  ProgramRun run{-1, ""};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  run.status = pclose(pipe);
  return run;
}

}  // namespace tiltwick::testing
