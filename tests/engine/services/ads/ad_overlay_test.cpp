#include "engine/services/ads/ad_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/display/content_area.h"
#include "engine/services/ads/stand_in_ad_plugin.h"

namespace tiltwick::engine {
namespace {

// The card shows the game's words in the game's font, over the whole bleed, hiding all beneath.
TEST(AdOverlay, TheCardShowsTheLookItIsGivenOverTheWholeBleedOpaque) {
  using Words = std::vector<std::pair<std::string, std::string>>;  // text, font
  const struct {
    AdCardLook look;
    Words shown;
  } cases[] = {
      {{"Card-Face", "SPONSORED", "touch to go on"}, {{"SPONSORED", "Card-Face"}, {"touch to go on", "Card-Face"}}},
      {{"Card-Face", "SPONSORED", ""}, {{"SPONSORED", "Card-Face"}}},
      {{}, {}},  // nothing to say: the shade alone, asking for no font
  };
  for (const auto& c : cases) {
    Group root;
    StandInAdPlugin ads;
    AdOverlay overlay(root, {&ads}, c.look);
    ASSERT_EQ(root.numChildren(), 1u);
    const auto& card = dynamic_cast<const Group&>(*root.child(0));
    EXPECT_FALSE(card.isVisible());

    Words shown;
    const Rect* shade = nullptr;
    for (std::size_t i = 0; i < card.numChildren(); ++i) {
      if (const auto* text = dynamic_cast<const Text*>(card.child(i)))
        shown.emplace_back(text->text(), text->style().font);
      if (const auto* rect = dynamic_cast<const Rect*>(card.child(i))) shade = rect;
    }
    EXPECT_EQ(shown, c.shown) << c.look.title;
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->contentSize().width, bleedArea.width);
    EXPECT_EQ(shade->contentSize().height, bleedArea.height);
    EXPECT_EQ(shade->fill.a, 255);  // nothing beneath shows through
    root.clear();
  }
}

}  // namespace
}  // namespace tiltwick::engine
