#include <gtest/gtest.h>

#include "libs/shared_state.h"
#include "screens/startup.h"
#include "tests/support/harness.h"

namespace tiltwick::screens {
namespace {

// Every scene the game registers is entered and drawn once; anything it asks for that the
// build did not make is a failure naming the file.
TEST(EveryScene, FindsEveryPictureFontAndSoundItAsksFor) {
  libs::SharedState shared;
  testing::Harness h([&](engine::Engine& e) { startGame(e, shared); });
  h.step();  // the start-up's own first scene
  const auto names = h.engine().scenes().names();
  for (const std::string& name : names) {
    h.enter(name);
    h.step(2);
    EXPECT_EQ(h.engine().scenes().currentName(), name);
  }
  EXPECT_TRUE(h.missingAssets().empty()) << ::testing::PrintToString(h.missingAssets());
}

}  // namespace
}  // namespace tiltwick::screens
