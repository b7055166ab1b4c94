/*
 * Finds out what would draw by trying it in a forked child, which sends the renderer's name back
 * through a pipe. The parent collects bytes until the pipe ends or the deadline passes, then reaps
 * the child. An empty string is a real answer, no accelerated renderer, and counts as rasterising
 * on the processor; nullopt means there was no answer.
 */
#include "engine/render/renderer_probe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace tiltwick::engine {
namespace {

// A driver that hangs must not keep the game from starting.
constexpr std::chrono::milliseconds answerTimeout{3000};

// With no window or renderer nothing is written, and the clean exit alone tells the parent the
// name is empty.
[[noreturn]] void answerAndEnd(int out) {
  std::string name;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)) {
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
        name = acceleratedRendererName(renderer);
    }
  }
  // The answer, then straight out: nothing of the parent's is flushed or torn down twice.
  for (std::size_t sent = 0; sent < name.size();) {
    // A pipe may take only part of the bytes, so the rest is sent on the next pass.
    const ssize_t n = write(out, name.data() + sent, name.size() - sent);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  _exit(0);
}

}  // namespace

std::optional<std::string> askAcceleratedRenderer() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  // Whatever waits in the output buffers is written once, here, not again by the child's driver.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    answerAndEnd(pipeEnds[1]);
  }
  // While the parent held this end open, read could never report the end of the answer.
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  std::string answer;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
  while (!ended) {
    // Recomputed on each pass so that all reads share one limit: 1200 ms in, poll waits at most
    // 1800 ms more.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd readable{pipeEnds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
    char chunk[256];
    const ssize_t n = read(pipeEnds[0], chunk, sizeof chunk);
    if (n > 0) answer.append(chunk, static_cast<std::size_t>(n));
    else ended = n == 0;
  }
  close(pipeEnds[0]);
  // Killed before waitpid, which would otherwise block for as long as the driver hangs.
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // A crashing driver closes the pipe too, so the end of data counts only with a normal exit of 0.
  const bool answered = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return answered ? std::optional(answer) : std::nullopt;
}

std::string acceleratedRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return "";
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned glRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(glRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : info.name;
}

bool rasterisesOnTheProcessor(const std::string& name) {
  if (name.empty()) return true;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace tiltwick::engine
