#include "engine/render/window_target.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "engine/display/shapes.h"

namespace tiltwick::engine {

// How a test's name and its listing show the renderer under test: the word its flag takes.
static void PrintTo(RendererChoice choice, std::ostream* out) {
  *out << (choice == RendererChoice::automatic  ? "auto"
           : choice == RendererChoice::software ? "software"
                                                : "gpu");
}

namespace {

// With the dummy video driver the window exists without a display: the compositor hands it its
// surface, SDL's renderer (asked for as the accelerated one) falls back to its software one.
class WindowTargetTest : public ::testing::TestWithParam<RendererChoice> {};

TEST_P(WindowTargetTest, OpensLetterboxedAndMapsItsCentreToTheContentCentre) {
  auto video = SdlVideo::start(true);
  ASSERT_TRUE(video) << video.error();
  auto opened = WindowTarget::open(**video, "Window under test", "/nonexistent-assets", {}, GetParam());
  if (!opened) GTEST_SKIP() << "no window on this video driver: " << opened.error();
  auto target = std::move(opened).value();
  EXPECT_EQ(target->composes(), GetParam() != RendererChoice::gpu);

  int width = 0, height = 0;
  SDL_GetWindowSize(target->window(), &width, &height);
  EXPECT_GT(width, 0);
  EXPECT_NEAR(static_cast<float>(width) / height, 600.0f / 1024.0f, 0.01f);
  EXPECT_STREQ(SDL_GetWindowTitle(target->window()), "Window under test");

  Group root;
  root.add<Rect>(100, 100)->setPosition(300, 512);
  target->drawFrame(root, Color{0, 0, 0, 255});
  const Point centre = target->windowToContent(width / 2.0f, height / 2.0f);
  EXPECT_NEAR(centre.x, 300, 1);
  EXPECT_NEAR(centre.y, 512, 1);
  const Point touched = target->touchToContent(0.5f, 0.5f);
  EXPECT_NEAR(touched.x, 300, 1);
  EXPECT_NEAR(touched.y, 512, 1);
  if (target->composes()) {
    const Color shown = target->readPixel(width / 2, height / 2);
    EXPECT_EQ(shown.r, 255);
    EXPECT_EQ(shown.g, 255);
    EXPECT_EQ(target->readPixel(1, 1).r, 0);
  }
  root.clear();
  target.reset();
}

INSTANTIATE_TEST_SUITE_P(EveryRenderer, WindowTargetTest,
                         ::testing::Values(RendererChoice::automatic, RendererChoice::software,
                                           RendererChoice::gpu),
                         ::testing::PrintToStringParamName());

// Composed frames reach the window through the video driver's own framebuffer, not a texture of
// SDL's OpenGL renderer, unless the user's environment says otherwise.
TEST(WindowTargetFramebuffer, ComposingAsksForTheNativeOneUnlessTheEnvironmentChose) {
  struct Case {
    RendererChoice choice;
    const char* environment;  // none: unset
    const char* expected;
  };
  const Case cases[] = {
      {RendererChoice::software, nullptr, "0"},
      {RendererChoice::automatic, nullptr, "0"},
      {RendererChoice::software, "1", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment ? c.environment : "unset");
    if (c.environment) setenv("SDL_FRAMEBUFFER_ACCELERATION", c.environment, 1);
    else unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    auto video = SdlVideo::start(true);
    ASSERT_TRUE(video) << video.error();
    auto opened = WindowTarget::open(**video, "Framebuffer", "/nonexistent-assets", {}, c.choice);
    if (!opened) GTEST_SKIP() << "no window on this video driver: " << opened.error();
    ASSERT_TRUE((*opened)->composes());
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    EXPECT_STREQ(hint ? hint : "unset", c.expected);
  }
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

TEST(RendererChoiceNames, AreTheFlagsWordsAlsoInTestNames) {
  const struct {
    const char* word;
    RendererChoice choice;
  } words[] = {{"auto", RendererChoice::automatic},
               {"software", RendererChoice::software},
               {"gpu", RendererChoice::gpu}};
  for (const auto& w : words) {
    EXPECT_EQ(parseRendererChoice(w.word), w.choice) << w.word;
    EXPECT_EQ(::testing::PrintToString(w.choice), w.word);
  }
  EXPECT_EQ(parseRendererChoice("GPU"), std::nullopt);
  EXPECT_EQ(parseRendererChoice(""), std::nullopt);
}

}  // namespace
}  // namespace tiltwick::engine
