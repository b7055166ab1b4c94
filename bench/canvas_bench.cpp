// Our filter for turned pictures on its own: a soft 128 × 128 sprite, turned and a little
// enlarged, mapped onto an opaque frame in each of the three ways a pixel lands, as the table's
// dust, sparks and flippers are. Items are the target pixels the placed box covers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/pixel_canvas.h"

namespace tiltwick::bench {
namespace {

constexpr int side = 128, frameWidth = 768, frameHeight = 1136;

// A round glow: premultiplied, opaque at its centre, clear in its corners and around its rim.
std::vector<std::uint8_t> glow() {
  std::vector<std::uint8_t> pixels(side * side * 4);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double r = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) / (side / 2.0 - 8);
      const auto a = static_cast<std::uint8_t>(r >= 1 ? 0 : std::lround(255 * (1 - r * r)));
      std::uint8_t* p = &pixels[(y * side + x) * 4];
      p[0] = a, p[1] = static_cast<std::uint8_t>(a * 3 / 4), p[2] = static_cast<std::uint8_t>(a / 2), p[3] = a;
    }
  return pixels;
}

void canvas_map(benchmark::State& state) {
  const auto blend = static_cast<engine::PixelBlend>(state.range(0));
  std::vector<std::uint8_t> sprite = glow();
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(frameWidth) * frameHeight * 4, 255);
  const engine::PixelView source{sprite.data(), side, side, side * 4};
  engine::PixelCanvas canvas({frame.data(), frameWidth, frameHeight, frameWidth * 4});
  const engine::Size size{150, 150};
  float degrees = 0;
  for (auto _ : state) {
    degrees += 7;  // a new turn each time, as a spinning particle has
    canvas.map(source, {0, 0, side, side}, engine::Affine::translate(384.3f, 568.6f) * engine::Affine::rotate(degrees),
               size, {255, 230, 200, 220}, blend);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * size.width * size.height));
  static const char* const names[] = {"replace", "blend", "add"};
  state.SetLabel(names[state.range(0)]);
}
BENCHMARK(canvas_map)
    ->Arg(static_cast<int>(engine::PixelBlend::replace))
    ->Arg(static_cast<int>(engine::PixelBlend::blend))
    ->Arg(static_cast<int>(engine::PixelBlend::add))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tiltwick::bench
