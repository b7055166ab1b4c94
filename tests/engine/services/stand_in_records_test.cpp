// The stand-ins serve a whole run, in a window too: what they record for tests must stay bounded
// however many requests a long run makes, and still hold the latest ones in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/ads/stand_in_ad_plugin.h"
#include "engine/services/ads/stand_in_generic_ads.h"
#include "engine/services/alert/scripted_alert.h"
#include "engine/services/game_network/stand_in_game_network.h"
#include "engine/services/reachability/scripted_reachability_probe.h"
#include "engine/services/recent_record.h"
#include "engine/services/store/store_popups.h"

namespace tiltwick::engine {
namespace {

// Taken from the int record but applied below to records of other types, so it relies on the limit
// being the same for every element type.
constexpr std::size_t kept = RecentRecord<int>::kept;

TEST(RecentRecord, KeepsAtLeastTheLatestHalfInOrderAndNeverMore) {
  RecentRecord<int> record;
  // Enough entries to pass the limit several times over, checked after each add, so the moments of
  // trimming are covered too.
  for (int i = 0; i < 5 * static_cast<int>(kept) + 7; ++i) {
    record.add(i);
    const std::vector<int>& latest = record.latest();
    ASSERT_LE(latest.size(), kept);
    // Until half the limit is reached nothing may be lost; after that, trimming may drop old
    // entries in blocks, but not below half.
    ASSERT_GE(latest.size(), std::min<std::size_t>(static_cast<std::size_t>(i) + 1, kept / 2));
    // Each value is its own index, so the two ends and the size show what was kept: after adding 9
    // with 5 entries held, the back is 9 and the front 5.
    ASSERT_EQ(latest.back(), i);
    // Consecutive, so nothing in the middle went missing.
    ASSERT_EQ(latest.front(), i + 1 - static_cast<int>(latest.size()));
  }
}

// What a stand-in recorded after many requests: the size of each of its records, and the
// description of its latest entry.
struct Recorded {
  std::vector<std::size_t> sizes;
  std::string latest;
};

TEST(StandInRecords, ALongRunKeepsOnlyTheLatestRequests) {
  // Passes the limit even in a record that gains one entry a turn. Turns count from 0, so the last
  // one is turns - 1.
  const int turns = 3 * static_cast<int>(kept) + 1;
  const std::string last = std::to_string(turns - 1);
  const struct {
    const char* standIn;
    std::function<Recorded(int n)> run;
    std::string latest;
  } cases[] = {
      {"store popups",
       [](int n) {
         StorePopups store;
         for (int i = 0; i < n; ++i) store.showProductPage({.appStoreId = std::to_string(i)});
         return Recorded{{store.requests().size()}, store.requests().back().ids.appStoreId};
       },
       last},
      {"ad plug-in",
       [](int n) {
         StandInAdPlugin ads;
         ads.init("key", {}, {});
         ads.setDefaultResponse({AdOutcome::fill, 0});
         for (int i = 0; i < n; ++i) {  // one ad turn: load, show, close
           const std::string type = "ad" + std::to_string(i);
           ads.load(type);
           // Delivers "loaded" before the show; with no ad loaded the show would fail and there
           // would be nothing to hide.
           ads.update(1);
           ads.show(type);
           ads.dismissOverlay();
           // Brings out the reports of the show and the dismissal, so that "hidden" ends the turn.
           ads.update(1);
         }
         const auto& events = ads.deliveredEvents();
         // A turn delivers several events but makes one load and one show, so this record reaches
         // its limit first.
         return Recorded{{ads.loadRequests().size(), ads.showRequests().size(), events.size()},
                         events.back().type + " " + events.back().phase};
       },
       "ad" + last + " hidden"},
      {"generic ads",
       [](int n) {
         StandInGenericAds ads;
         ads.init("net", "id", {});
         ads.setDefaultResponse({AdOutcome::fill, 0});
         for (int i = 0; i < n; ++i) {
           ads.show("ad" + std::to_string(i), {});
           // The ad has to start here, or the hide would end nothing and no "adEnd" would follow.
           ads.update(1);
           ads.hide();
           ads.update(1);
         }
         const auto& events = ads.deliveredEvents();
         return Recorded{{ads.showRequests().size(), events.size()}, events.back().adType + " " + events.back().type};
       },
       "ad" + last + " adEnd"},
      {"game network",
       [](int n) {
         StandInGameNetwork network;
         // No reply is queued and no listener given, yet each request must still be recorded.
         for (int i = 0; i < n; ++i) network.request(std::string("r").append(std::to_string(i)), {}, {});
         return Recorded{{network.calls().size()}, network.calls().back().name};
       },
       "r" + last},
      {"alert",
       [](int n) {
         ScriptedAlert alert;
         for (int i = 0; i < n; ++i) {
           alert.showAlert(std::to_string(i), "", {"OK"}, {});
           // Closes the alert each turn, so open alerts do not pile up; the record of it stays.
           alert.pump();
         }
         return Recorded{{alert.shownAlerts().size()}, alert.shownAlerts().back().title};
       },
       last},
      {"reachability probe",
       [](int n) {
         ScriptedReachabilityProbe probe;
         for (int i = 0; i < n; ++i) probe.isReachable("host" + std::to_string(i));
         return Recorded{{probe.questions().size()}, probe.questions().back().host};
       },
       "host" + last},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standIn);
    const Recorded recorded = c.run(turns);
    for (std::size_t size : recorded.sizes) {
      // The upper limit holds memory down over a long run, and the lower one catches a record that
      // throws away too much when it trims.
      EXPECT_LE(size, kept);
      EXPECT_GE(size, kept / 2);
    }
    // The latest entry must come from the last turn, which shows that trimming took the old end
    // and not the new.
    EXPECT_EQ(recorded.latest, c.latest);
  }
}

}  // namespace
}  // namespace tiltwick::engine
