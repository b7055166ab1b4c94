#include "engine/render/pixel_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_channels.h"

namespace tiltwick::engine {

namespace {

// A colour multiplier for premultiplied pixels: each channel × tint × alpha, alpha × alpha,
// as factors out of 256.
struct Tint {
  channels::Channels factors;
  bool identity;

  explicit Tint(Color c) {
    const auto factor = [&](std::uint8_t channel) {
      return static_cast<std::uint16_t>((std::uint32_t{channel} * c.a * 256 + 32512) / 65025);
    };
    factors = channels::Channels{factor(c.r), factor(c.g), factor(c.b), factor(255),
                                 factor(c.r), factor(c.g), factor(c.b), factor(255)};
    identity = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  }
  channels::Channels apply(channels::Channels c) const {
    return identity ? c : channels::scale(c, factors);
  }
};

// One premultiplied source pixel onto the target, or two side by side.
template <PixelBlend mode>
inline void put(std::uint8_t* d, channels::Channels s) {
  if constexpr (mode == PixelBlend::replace) {
    channels::store(d, s);
  } else if constexpr (mode == PixelBlend::blend) {
    channels::store(d, channels::over(s, channels::load(d)));
  } else {
    channels::store(d, channels::added(s, channels::load(d)));
  }
}

template <PixelBlend mode>
inline void putTwo(std::uint8_t* d, channels::Channels s) {
  if constexpr (mode == PixelBlend::replace) {
    channels::storeTwo(d, s);
  } else if constexpr (mode == PixelBlend::blend) {
    channels::storeTwo(d, channels::over(s, channels::loadTwo(d)));
  } else {
    channels::storeTwo(d, channels::added(s, channels::loadTwo(d)));
  }
}

// Narrows [from, to) to the x for which low <= start + step × x < high (give or take the ends,
// which callers settle on whole pixels).
void keepWithin(double start, double step, double low, double high, double& from, double& to) {
  if (step == 0) {
    if (start < low || start >= high) to = from;
    return;
  }
  double a = (low - start) / step, b = (high - start) / step;
  if (step < 0) std::swap(a, b);
  from = std::max(from, a);
  to = std::min(to, b);
}

// ceil(value) held within [low, high], for values of any size.
int ceilWithin(double value, int low, int high) {
  return static_cast<int>(std::ceil(std::clamp(value, static_cast<double>(low), static_cast<double>(high))));
}

// Where a placed box lands: for each row, the pixels whose centres map inside the source part
// (and inside `within`, a part of it), with the source position of the first one and its step
// per pixel.
struct Span {
  int y, x0, x1;
  double u, v, du, dv;
  int from, to;  // the pixels of x0 … x1 that fall inside `within` too
};

template <class Visit>
void forEachSpan(PixelRect clip, const Affine& toPixels, Size size, SourcePart part, SourcePart within,
                 Visit visit) {
  if (size.width <= 0 || size.height <= 0 || clip.width <= 0 || clip.height <= 0) return;
  const Affine toLocal = toPixels.inverse();
  if (toLocal.a == 0 && toLocal.b == 0 && toLocal.c == 0 && toLocal.d == 0) return;
  // Local (−w/2 … w/2) to source (left … right), composed with pixels to local.
  const double su = (part.right - part.left) / size.width;
  const double sv = (part.bottom - part.top) / size.height;
  const double ou = (part.left + part.right) / 2.0, ov = (part.top + part.bottom) / 2.0;
  const double ua = su * toLocal.a, uc = su * toLocal.c, ut = su * toLocal.tx + ou;
  const double vb = sv * toLocal.b, vd = sv * toLocal.d, vt = sv * toLocal.ty + ov;
  // A transform gone to infinity or NaN (a body flung off by the physics, say) draws nothing.
  for (const double k : {ua, uc, ut, vb, vd, vt})
    if (!std::isfinite(k)) return;

  float top = 1e30f, bottom = -1e30f;
  for (const Point corner : {Point{-size.width / 2, -size.height / 2},
                             Point{size.width / 2, -size.height / 2},
                             Point{size.width / 2, size.height / 2},
                             Point{-size.width / 2, size.height / 2}}) {
    const float y = toPixels.apply(corner).y;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  if (!std::isfinite(top) || !std::isfinite(bottom)) return;
  const int clipBottom = clip.y + clip.height, clipRight = clip.x + clip.width;
  const int firstRow = ceilWithin(std::floor(top), clip.y, clipBottom);
  const int endRow = ceilWithin(bottom + 1, clip.y, clipBottom);

  for (int y = firstRow; y < endRow; ++y) {
    const double cy = y + 0.5;
    // Source position at the centre of pixel column 0 of this row; the pixels whose centres
    // (x + 0.5) fall inside the part.
    const double u0 = ua * 0.5 + uc * cy + ut, v0 = vb * 0.5 + vd * cy + vt;
    double from = clip.x, to = clipRight;
    keepWithin(u0, ua, part.left, part.right, from, to);
    keepWithin(v0, vb, part.top, part.bottom, from, to);
    if (!(from < to)) continue;
    const int x0 = ceilWithin(from, clip.x, clipRight), x1 = ceilWithin(to, clip.x, clipRight);
    if (x1 <= x0) continue;
    keepWithin(u0, ua, within.left, within.right, from, to);
    keepWithin(v0, vb, within.top, within.bottom, from, to);
    if (!(from < to)) continue;
    const int drawFrom = std::max(x0, ceilWithin(from, clip.x, clipRight));
    const int drawTo = std::min(x1, ceilWithin(to, clip.x, clipRight));
    if (drawTo <= drawFrom) continue;
    // Positions are still walked from x0, so each pixel filters exactly as it would untrimmed.
    visit(Span{y, x0, x1, u0 + ua * x0, v0 + vb * x0, ua, vb, drawFrom, drawTo});
  }
}

// The source pixels a filtered row may read: the part's pixels, never past its edges, so a
// sprite never picks up its neighbours on the sheet.
struct FilterSource {
  const std::uint8_t* pixels;
  int pitch;
  int firstX, lastX, firstY, lastY;
};

// Mapped pixels along a row, from source position (u, v) in steps of (du, dv), 16.16 fixed point
// measured from pixel centres (64 bits, so no step of any size overflows). The row functions take
// everything by value: stores through byte pointers could alias anything, and would have the
// compiler reload every field on every pixel.
struct RowWalk {
  std::int64_t u, v, du, dv;
};

// Near the part's edges the filter's neighbours are held inside the part.
template <PixelBlend mode>
void mapClamped(std::uint8_t* __restrict d, int from, int to, const FilterSource source,
                const RowWalk walk, const Tint tint) {
  std::int64_t u = walk.u + from * walk.du, v = walk.v + from * walk.dv;
  d += from * 4;
  for (int i = from; i < to; ++i, d += 4, u += walk.du, v += walk.dv) {
    // Held inside 32 bits before the clamp to the part.
    const int sx = static_cast<int>(std::clamp<std::int64_t>(u >> 16, -1, source.lastX + 1));
    const int sy = static_cast<int>(std::clamp<std::int64_t>(v >> 16, -1, source.lastY + 1));
    const auto fx = static_cast<std::uint32_t>(u >> 8) & 255;
    const auto fy = static_cast<std::uint32_t>(v >> 8) & 255;
    const int x0 = std::clamp(sx, source.firstX, source.lastX) * 4;
    const int x1 = std::clamp(sx + 1, source.firstX, source.lastX) * 4;
    const std::uint8_t* row0 = source.pixels + std::clamp(sy, source.firstY, source.lastY) * source.pitch;
    const std::uint8_t* row1 =
        source.pixels + std::clamp(sy + 1, source.firstY, source.lastY) * source.pitch;
    if (mode != PixelBlend::replace &&
        (channels::word(row0 + x0) | channels::word(row0 + x1) | channels::word(row1 + x0) |
         channels::word(row1 + x1)) == 0)
      continue;
    const channels::Channels filtered = channels::filter(
        channels::loadPair(row0 + x0, row0 + x1), channels::loadPair(row1 + x0, row1 + x1), fx, fy);
    put<mode>(d, tint.apply(filtered));
  }
}

// Inside the part every neighbour exists: two loads of two pixels each, nothing to hold in.
// Target pixels go in twos, filtered, tinted and blended side by side in one vector: the same
// sums as one at a time, so the same pixels.
template <PixelBlend mode>
void mapInside(std::uint8_t* __restrict d, int from, int to, const FilterSource source,
               const RowWalk walk, const Tint tint) {
  const std::uint8_t* const pixels = source.pixels;
  const int pitch = source.pitch;
  std::int64_t u = walk.u + from * walk.du, v = walk.v + from * walk.dv;
  d += from * 4;
  const auto at = [&](std::int64_t pu, std::int64_t pv) { return pixels + (pv >> 16) * pitch + (pu >> 16) * 4; };
  const auto fraction = [](std::int64_t position) { return static_cast<std::uint32_t>(position >> 8) & 255; };
  int i = from;
  for (; i + 2 <= to; i += 2, d += 8, u += 2 * walk.du, v += 2 * walk.dv) {
    const std::int64_t u1 = u + walk.du, v1 = v + walk.dv;
    const std::uint8_t* p = at(u, v);
    const std::uint8_t* q = at(u1, v1);
    const std::uint64_t upperA = channels::words(p), lowerA = channels::words(p + pitch);
    const std::uint64_t upperB = channels::words(q), lowerB = channels::words(q + pitch);
    // Clear glow edges are free.
    if (mode != PixelBlend::replace && (upperA | lowerA | upperB | lowerB) == 0) continue;
    const channels::Channels two = channels::filterTwo(
        channels::widen(upperA), channels::widen(lowerA), fraction(u), fraction(v),
        channels::widen(upperB), channels::widen(lowerB), fraction(u1), fraction(v1));
    putTwo<mode>(d, tint.apply(two));
  }
  if (i < to) {
    const std::uint8_t* p = at(u, v);
    const std::uint64_t upper = channels::words(p), lower = channels::words(p + pitch);
    if (mode != PixelBlend::replace && (upper | lower) == 0) return;
    put<mode>(d, tint.apply(channels::filter(channels::widen(upper), channels::widen(lower),
                                             fraction(u), fraction(v))));
  }
}

// a / b rounded down, for b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0); }

// Narrows [first, last) to the steps i with low <= start + i × step < high, exactly.
void keepStepsWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                     std::int64_t& first, std::int64_t& last) {
  if (step == 0) {
    if (start < low || start >= high) last = first;
    return;
  }
  if (step > 0) {
    first = std::max(first, -floorDiv(start - low, step));  // ceil((low − start) / step)
    last = std::min(last, -floorDiv(start - high, step));
  } else {
    first = std::max(first, floorDiv(start - high, -step) + 1);
    last = std::min(last, floorDiv(start - low, -step) + 1);
  }
}

// The steps [first, last) whose whole 2 × 2 neighbourhood lies inside the part; an empty range
// when there are none. Positions move linearly, so those steps form one run.
void insideRun(const FilterSource& source, const RowWalk& walk, int count, int& first, int& last) {
  std::int64_t from = 0, to = count;
  constexpr int shift = 16;
  keepStepsWithin(walk.u, walk.du, std::int64_t{source.firstX} << shift,
                  std::int64_t{source.lastX} << shift, from, to);
  keepStepsWithin(walk.v, walk.dv, std::int64_t{source.firstY} << shift,
                  std::int64_t{source.lastY} << shift, from, to);
  first = static_cast<int>(std::clamp<std::int64_t>(from, 0, count));
  last = static_cast<int>(std::clamp<std::int64_t>(to, first, count));
}

// Steps [begin, end) of the walk starting at d.
template <PixelBlend mode>
void mapRow(std::uint8_t* d, int begin, int end, const FilterSource& source, const RowWalk& walk,
            const Tint& tint) {
  int first = 0, last = 0;
  insideRun(source, walk, end, first, last);
  first = std::clamp(first, begin, end);
  last = std::clamp(last, begin, end);
  if (first >= last) first = last = end;
  mapClamped<mode>(d, begin, first, source, walk, tint);
  mapInside<mode>(d, first, last, source, walk, tint);
  mapClamped<mode>(d, last, end, source, walk, tint);
}

// The part of `part` whose pixels can take anything but clear from `visible`: a pixel centred
// more than a source pixel and a half beyond the visible box filters only clear pixels (one
// pixel of that is the filter's reach, the half is to spare for rounding).
SourcePart reachOf(SourcePart part, const PixelRect& visible) {
  return {std::max(part.left, visible.x - 1.0f), std::max(part.top, visible.y - 1.0f),
          std::min(part.right, visible.x + visible.width + 1.0f),
          std::min(part.bottom, visible.y + visible.height + 1.0f)};
}

template <PixelBlend mode>
void mapSpans(const PixelView& target, PixelRect clip, const PixelView& source, SourcePart part,
              const Affine& toPixels, Size size, const Tint& tint, const PixelRect* visible) {
  // The part's pixels, held inside the source (a part may be given in any units).
  const auto edge = [](float value, int extent) {
    return static_cast<int>(std::clamp<double>(value, -1.0, extent + 1.0));
  };
  const FilterSource from{
      source.pixels,
      source.pitch,
      std::max(0, edge(std::floor(part.left), source.width)),
      std::min(source.width - 1, edge(std::ceil(part.right), source.width) - 1),
      std::max(0, edge(std::floor(part.top), source.height)),
      std::min(source.height - 1, edge(std::ceil(part.bottom), source.height) - 1),
  };
  if (from.lastX < from.firstX || from.lastY < from.firstY) return;
  SourcePart within = part;
  if (visible && mode != PixelBlend::replace) {
    if (visible->width <= 0 || visible->height <= 0) return;  // all clear: nothing to blend
    within = reachOf(part, *visible);
  }
  constexpr double one = 65536.0;
  forEachSpan(clip, toPixels, size, part, within, [&](const Span& span) {
    // A million source pixels to a screen pixel: nothing of it could be seen.
    if (std::abs(span.du) > 1e6 || std::abs(span.dv) > 1e6) return;
    const auto fixed = [](double value) {
      const double scaled = value * one;
      return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
    };
    const RowWalk walk{fixed(span.u - 0.5), fixed(span.v - 0.5), fixed(span.du), fixed(span.dv)};
    mapRow<mode>(target.at(span.x0, span.y), span.from - span.x0, span.to - span.x0, from, walk, tint);
  });
}

template <class Fn>
void withBlend(PixelBlend blend, Fn fn) {
  switch (blend) {
    case PixelBlend::replace: fn.template operator()<PixelBlend::replace>(); break;
    case PixelBlend::blend: fn.template operator()<PixelBlend::blend>(); break;
    case PixelBlend::add: fn.template operator()<PixelBlend::add>(); break;
  }
}

}  // namespace

PixelCanvas::PixelCanvas(PixelView target)
    : target_(target), clip_{0, 0, target.width, target.height} {}

void PixelCanvas::setClip(PixelRect clip) {
  clip_ = intersect(clip, {0, 0, target_.width, target_.height});
}

void PixelCanvas::map(const PixelView& source, SourcePart part, const Affine& toPixels, Size size,
                      Color tint, PixelBlend blend, const PixelRect* visible) {
  if (target_.empty() || source.empty()) return;
  const Tint factors(tint);
  withBlend(blend, [&]<PixelBlend mode>() {
    mapSpans<mode>(target_, clip_, source, part, toPixels, size, factors, visible);
  });
}

}  // namespace tiltwick::engine
