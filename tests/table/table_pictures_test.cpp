// The table's list of pictures, decoded before it is entered, holds every picture a built table
// shows: a picture added to the table and forgotten here would be decoded on its first frame.
#include "table/table_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "level-slots/level_slots.h"
#include "libs/shared_state.h"
#include "tests/support/harness.h"

namespace tiltwick::table {
namespace {

TEST(TablePictures, TheListHoldsEveryPictureOfABuiltTableAndNothingElse) {
  for (const char* scene : {"level7", "level1-big-blocks"}) {
    SCOPED_TRACE(scene);
    libs::SharedState shared;
    testing::Harness h([&](engine::Engine& e) { level_slots::registerLevelSlots(e, shared); });
    h.enter(scene);
    h.step(2);
    const std::vector<std::string> shown = engine::pictureFilesIn(h.engine().stage().root());
    const std::vector<std::string> listed = h.engine().scenes().picturesOf(scene);
    const std::set<std::string> shownSet(shown.begin(), shown.end());
    const std::set<std::string> listedSet(listed.begin(), listed.end());
    EXPECT_EQ(listedSet, shownSet);
    EXPECT_EQ(listed.size(), listedSet.size());  // each once
  }
}

}  // namespace
}  // namespace tiltwick::table
