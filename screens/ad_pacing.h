#pragma once
// How often a table start is preceded by an interstitial: every loader entry raises the run's ad
// counter by one and is an ad turn once it stands above 2. The counter starts the run at 1 and
// goes back to 0 when an interstitial is closed, so the second start of a run asks for an ad,
// then every third start after a close; while no ad has been closed, every start asks again.

namespace tiltwick::screens {

enum class LoaderTurn { plain, ad };

struct LoaderPacing {
  int adCount;  // the counter after this entry's increment
  LoaderTurn turn;
};

constexpr LoaderPacing paceLoaderEntry(int adCountBefore) {
  const int adCount = adCountBefore + 1;
  return {adCount, adCount > 2 ? LoaderTurn::ad : LoaderTurn::plain};
}

}  // namespace tiltwick::screens
