/*
 * Holds a black screen with a picture for a moment, then hands over to a level page. The
 * constructor adds the black first and the picture after it, then starts one timer; when that
 * fires, both objects go and the target page is asked for. clean cancels the timer, so a scene
 * left early cannot still change the scene.
 */
#include "screens/page_interlude.h"

#include "screens/bleed_rect.h"
#include "screens/level_page.h"

namespace tiltwick::screens {

using namespace engine;

PageInterlude::PageInterlude(Engine& engine, std::string targetPage)
    : Scene(engine.schedulers()), engine_(engine), targetPage_(std::move(targetPage)) {
  view().setPosition(0, 0);
  blackRect_ = addBleedRect(view(), "blackRect", {0, 0, 0, 255});
  // Raised a little above the content centre.
  auto* picture = view().add<Image>("loading-screen-text.png", 600, 112);
  picture->name = "loadingPicture";
  picture->setPosition(300, 487);
  loadingPicture_ = picture;
  interludeTimer_ = scope().after(kInterludeMs, [this] { onInterludeTimer(); });
}

void PageInterlude::onInterludeTimer() {
  if (Image* picture = loadingPicture_.get()) picture->removeSelf();
  if (Rect* black = blackRect_.get()) black->removeSelf();
  engine_.scenes().gotoScene(targetPage_, Effect::crossfade);
}

void PageInterlude::clean() { scope().cancel(interludeTimer_); }

void registerPageInterludes(Engine& engine) {
  for (const LevelPageRow& row : kPages) {
    // The reference is to the entry in kPages, not to a loop copy, so the factory can use it
    // later.
    engine.scenes().registerScene(table::sceneName(row.interlude), [&engine, &row] {
      return std::make_unique<PageInterlude>(engine, table::sceneName(row.page->scene));
    });
  }
}

}  // namespace tiltwick::screens
