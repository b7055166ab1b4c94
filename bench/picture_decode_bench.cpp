// Decoding one full-screen picture into the premultiplied pixels the compositor draws: the
// menus' cabinet front and the table's front art, the largest pictures a cold start waits for.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/render/picture_decoder.h"

namespace tiltwick::bench {
namespace {

void decode_picture(benchmark::State& state, const char* file) {
  const std::filesystem::path path = std::filesystem::path(TILTWICK_ASSET_DIR) / file;
  for (auto _ : state) {
    engine::DecodedPicture decoded = engine::decodePicture(path, engine::PixelLayout::premultipliedArgb32);
    if (!decoded.surface) {
      state.SkipWithError(decoded.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(decoded.surface.get());
  }
}
BENCHMARK_CAPTURE(decode_picture, cabinet_front, "pinball-front-main.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_picture, table_front, "pinball-front-4.png")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tiltwick::bench
