#include "engine/render/renderer_probe.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tiltwick::engine {
namespace {

int threadCount() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

bool mapsOpenGl() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("/libGL") != std::string::npos || line.find("libLLVM") != std::string::npos) return true;
  return false;
}

TEST(RendererNames, SayWhichRasteriseOnTheProcessor) {
  const struct {
    const char* name;
    bool processor;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"SwiftShader Device (Subzero)", true},
      {"", true},  // no accelerated renderer at all
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"metal", false},
  };
  for (const auto& c : cases) EXPECT_EQ(rasterisesOnTheProcessor(c.name), c.processor) << c.name;
}

// Whatever the video driver the environment gives (dummy under ctest, x11 with a display), the
// question is answered and the driver it loaded ends with the child: no threads, no OpenGL
// libraries and no video left behind here.
TEST(AcceleratedRendererProbe, AnswersAndLeavesNothingBehind) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  const int threads = threadCount();
  const bool openGlBefore = mapsOpenGl();
  const auto answer = askAcceleratedRenderer();
  ASSERT_TRUE(answer.has_value());
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && SDL_strcmp(driver, "dummy") == 0) {
    EXPECT_EQ(*answer, "");
  }
  EXPECT_EQ(threadCount(), threads);
  EXPECT_EQ(mapsOpenGl(), openGlBefore);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace tiltwick::engine
