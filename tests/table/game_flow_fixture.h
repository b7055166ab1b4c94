#pragma once
// Whole games on the real table: the editor worked through touches, the ball moved where aiming
// would be slow, the files, HUD, stars, banners and sounds read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "table/block_layout.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {

// Records the offers the level-1 table makes.
class RecordingRating : public libs::RatingService {
 public:
  bool checkRatingStatus() override { return true; }
  void offerRating() override { ++offers; }
  int offers = 0;
};

// Stand-ins for the scenes the table leaves for, counting their entries.
class TargetScene : public engine::Scene {};

class GameFlowTest : public ::testing::Test {
 protected:
  GameFlowTest() {
    f.shared.rateAppLib = recording;
    for (const char* name : {"load-level-1", "load-level-10", "levels", "apps-screen", "main-screen"}) {
      f.engine().scenes().registerScene(name, [this, name] {
        ++entries[name];
        return std::make_unique<TargetScene>();
      });
    }
  }

  TableScene& scene() { return f.scene(); }
  TableState& state() { return f.scene().state(); }
  GameState& game() { return f.scene().game().state(); }
  const engine::DocumentsFolder& docs() { return f.engine().documents(); }
  std::string file(const std::string& name) { return docs().read(name).value_or("<missing>"); }
  bool exists(const std::string& name) { return docs().read(name).has_value(); }

  // A layout text as the editor writes it, with the given cellIndex → block id.
  static std::string layoutText(const std::map<int, int>& blocks) {
    BlockLayout layout(mainBlockGrid());
    for (const auto& [index, id] : blocks) layout.setBlockAtIndex(index, id);
    return formatLayout(layout);
  }
  void writeLayout(int level, const std::map<int, int>& blocks) {
    ASSERT_TRUE(docs().replace("level" + std::to_string(level) + "blocks.txt", layoutText(blocks)));
  }
  void writeBest(int level, const std::string& text) {
    ASSERT_TRUE(docs().replace("level" + std::to_string(level) + "highscore.txt", text));
  }

  // Touches, each followed by the frame that delivers it.
  void tap(float x, float y) { f.h.tap(x, y); }
  void pickPalette(int id) {
    const int row = (id - 1) / 9 + 1, column = (id - 1) % 9 + 1;
    tap(36.5f + 66.0f * static_cast<float>(column - 1), 820 + 34 + 66.0f * static_cast<float>(row - 1));
  }
  void tapCell(int row, int column) {
    const engine::Point centre = cellCentre(mainBlockGrid(), row, column);
    tap(centre.x, centre.y);
  }
  void tapCloseEditor() { tap(30, 780); }
  void tapMenuButton() { tap(550, 68); }
  void tapEditLevel() { tap(300, 590); }
  void tapReplay() { tap(300, 540); }

  // The ball set just below the block's cell, flying up at it, and the step that reports the hit.
  void hitBlockAt(int row, int column, float speed = 600) {
    const engine::Point centre = cellCentre(mainBlockGrid(), row, column);
    moveBall(centre.x, centre.y + 19.5f + 19 + 2, speed);
    f.h.step();
  }
  void moveBall(float x, float y, float speed = 0) {
    scene().bodies().ball->setPosition(x, y);
    f.ballBody().setLinearVelocity(0, -speed);
    f.ballBody().setAngularVelocity(0);
  }
  // The ball set onto the drain sensor, the step that reports it, and the 2 s until the
  // put-back with two frames more (the put-back has then run, when there is one, and the ball
  // has left the sensor for the physics world too).
  void drainBall(int framesAfter = 62) {
    const engine::Rect& drain = *scene().bodies().drainSensor;
    moveBall(drain.x(), drain.y());
    f.h.step();
    f.h.step(framesAfter);
  }
  // A layout of its own blocks, entered in level N with the editor closed and the ball on the
  // plunger, as a game starts.
  void startGame(const std::map<int, int>& blocks, int level = 1, const char* best = nullptr) {
    writeLayout(level, blocks);
    if (best) writeBest(level, best);
    f.enter("level" + std::to_string(level), 30);
    ASSERT_FALSE(scene().isEditorOpen());
  }

  std::vector<std::string> playedSounds() {
    std::vector<std::string> names;
    for (const auto& play : f.h.audio().plays()) names.push_back(play.fileName);
    return names;
  }
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& play : f.h.audio().plays()) n += play.fileName == sound;
    return n;
  }
  std::vector<float> starAlphas() {
    std::vector<float> alphas;
    for (int k = 1; k <= 4; ++k) alphas.push_back(scene().stars().star(k)->alpha());
    return alphas;
  }
  std::string ballCountText() { return scene().hud().ballCountLabel()->text(); }
  bool banner(OverlayBanner which) { return scene().overlay().isBannerShown(which); }
  bool emitterActive(std::string_view name) { return f.engine().particles().isEmitterActive(name); }

  TableFixture f;
  std::shared_ptr<RecordingRating> recording = std::make_shared<RecordingRating>();
  RecordingRating& rating = *recording;
  std::map<std::string, int> entries;
};

inline const std::vector<float> kAllDim{0.25f, 0.25f, 0.25f, 0.25f};
inline const std::vector<float> kAllLit{1, 1, 1, 1};

}  // namespace tiltwick::table::test
