#pragma once
// A headless render target on a fresh asset folder, with helpers to make pictures and read
// pixels at content points.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/offscreen_target.h"
#include "engine/render/sdl_video.h"
#include "engine/storage/temp_folder.h"

namespace tiltwick::testing {

using engine::Color;

inline std::string describe(Color c) {
  std::string text = "(";
  for (const int channel : {c.r, c.g, c.b}) text.append(std::to_string(channel)).append(", ");
  return text.append(std::to_string(c.a)).append(")");
}

// Every channel, alpha included, within `tolerance` levels of the expected one. A caller that
// allows any says why: only filtering and edge coverage leave a colour not fixed by the inputs.
inline ::testing::AssertionResult colorNear(Color actual, Color expected, int tolerance) {
  const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a))
    return ::testing::AssertionFailure()
           << "colour " << describe(actual) << ", expected " << describe(expected);
  return ::testing::AssertionSuccess();
}

// The colour exactly, as the inputs determine it.
inline ::testing::AssertionResult sameColor(Color actual, Color expected) {
  return colorNear(actual, expected, 0);
}

inline constexpr Color red{255, 0, 0, 255};
inline constexpr Color green{0, 255, 0, 255};
inline constexpr Color blue{0, 0, 255, 255};
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};

// Writes a PNG of width × height pixels, coloured by `pixel`, into `folder`.
inline void writeTestPng(const std::filesystem::path& file, int width, int height,
                         const std::function<Color(int x, int y)>& pixel) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color c = pixel(x, y);
      const Uint32 value = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
      SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &value, 4);
    }
  }
  const int saved = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  ASSERT_EQ(saved, 0) << IMG_GetError();
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto started = engine::SdlVideo::start(true);
    ASSERT_TRUE(started) << started.error();
    video = std::move(started).value();
    makeTarget(1);
  }
  void TearDown() override {
    root.clear();
    target.reset();
    video.reset();
  }

  void makeTarget(float scale) {
    auto made = engine::OffscreenTarget::make(*video, folder.path(), scale,
                                              [this](const std::string& line) { log.push_back(line); });
    ASSERT_TRUE(made) << made.error();
    target = std::move(made).value();
  }

  void draw(Color clear = black) { target->drawFrame(root, clear); }

  // The pixel under a content point.
  Color at(float x, float y) const {
    const engine::Point p = target->letterbox().toPixels({x, y});
    return target->readPixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }

  engine::TempFolder folder;
  std::unique_ptr<engine::SdlVideo> video;
  std::unique_ptr<engine::OffscreenTarget> target;
  std::vector<std::string> log;
  engine::Group root;
};

}  // namespace tiltwick::testing
