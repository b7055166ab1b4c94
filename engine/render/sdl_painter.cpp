/*
 * Turns each shape, picture and line of text into triangles in target pixels, or into a single SDL
 * copy or fill where the software renderer and the placement allow it. The shape methods append
 * corners through `addVertex`, which applies the transform, then add indices and end in `flush`,
 * which issues one draw and empties the shared buffers. Indices count from the start of those
 * buffers, so they must be empty when a shape begins. Nothing is batched across calls, so shapes
 * reach SDL in the order they were asked for. While a log is set, each draw is copied into it as
 * well.
 */
#include "engine/render/sdl_painter.h"

#include "engine/render/picture_placement.h"
#include "engine/render/rounded_box.h"
#include "engine/render/shape_masks.h"
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {

namespace {
// A missing picture shows as this, so it cannot pass unnoticed on screen.
constexpr Color missingPictureColor{255, 0, 255, 255};

// Opacity comes from `alpha` alone, held to 0..1 and rounded: 0.5 becomes 128, and 0.999 becomes
// 255. Callers decide whether to skip blending on this rounded byte, not on the float.
SDL_Color vertexColor(Color c, float alpha) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a * 255.0f))};
}

SDL_FRect floatRect(const PixelRect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
          static_cast<float>(r.height)};
}

}  // namespace

// The cache of shrunk pictures exists on the software renderer alone, so `softwareRenderer_` has
// to be checked before `scaledPictures_` is followed. The renderer and the asset library are
// borrowed and must outlive the painter.
SdlPainter::SdlPainter(SDL_Renderer* renderer, AssetLibrary& assets, SdlPainterOptions options)
    : renderer_(renderer),
      assets_(assets),
      textCache_(renderer, options.textCacheCapacity),
      scaledPictures_(options.softwareRenderer
                          ? std::make_unique<ScaledPictureCache>(renderer, options.scaledPictureLimits)
                          : nullptr),
      softwareRenderer_(options.softwareRenderer) {}

void SdlPainter::addVertex(const Affine& toPixels, Point local, SDL_Color color, SDL_FPoint uv) {
  const Point p = toPixels.apply(local);
  vertices_.push_back({{p.x, p.y}, color, uv});
}

// Leaves both buffers empty even when there was nothing to draw, which is what lets the next shape
// number its vertices from 0.
void SdlPainter::flush(SDL_Texture* texture) {
  if (!vertices_.empty() && !indices_.empty()) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (texture) {
      // SDL blends textured geometry by the texture's own mode, set before this point; it is read
      // here for the log.
      SDL_GetTextureBlendMode(texture, &mode);
    } else {
      // Plain shapes are one colour; an opaque one needs no blending.
      mode = vertices_.front().color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      // Untextured geometry uses the renderer's draw blend mode, which an earlier fill may have
      // left at something else.
      SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    // The log takes copies of the buffers, so this has to come before they are cleared.
    if (log_)
      log_->push_back({.kind = SdlDrawKind::geometry, .texture = texture, .blend = mode,
                       .vertices = vertices_, .indices = indices_});
  }
  vertices_.clear();
  indices_.clear();
}

// Every refusal comes before the first SDL call, so after false the caller can draw the whole
// picture by triangles without painting anything twice.
bool SdlPainter::copyUnscaled(const std::string& file, const Picture& picture,
                              const Affine& toPixels, Size size, const SourcePart& source,
                              SDL_Color color, SDL_BlendMode mode) {
  if (!softwareRenderer_) return false;
  PixelRect pixels;
  SDL_Rect part;
  if (!wholePixelBox(toPixels, size, pixels) || !wholePixelPart(source, part)) return false;
  const int width = pixels.width, height = pixels.height;
  // Enlarging in either direction goes to the triangles; this path copies pixels one to one or
  // from a smaller copy.
  if (width > part.w || height > part.h) return false;
  const SDL_FRect box = floatRect(pixels);

  SDL_Texture* texture = picture.texture;
  SDL_Rect from = part;
  if (width != part.w || height != part.h) {
    // The key holds the part as well as the size, so two regions of one file get separate copies.
    // A 200 by 100 part shown at 100 by 50 is looked up as that part at 100 by 50; without a copy,
    // this draw falls back to triangles.
    texture = scaledPictures_->find({file, part, width, height}, picture.texture);
    if (!texture) return false;
    // The shrunk copy contains just the requested part, so it is read from its own corner and not
    // from the part's place in the picture.
    from = {0, 0, width, height};
  }
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyF(renderer_, texture, &from, &box);
  // The picture's own texture also serves the triangles, which take their colour from vertices.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  if (log_)
    log_->push_back({.kind = SdlDrawKind::copy, .texture = texture, .blend = mode, .color = color,
                     .source = from, .destination = box});
  return true;
}

// The corners go round from (x0, y0) through (x1, y0), and the fixed indices split the quad along
// the diagonal from corner 0 to corner 2. They are right only if the buffers were empty on entry.
void SdlPainter::drawQuad(SDL_Texture* texture, const Affine& toPixels, float x0, float y0,
                          float x1, float y1, float u0, float v0, float u1, float v1,
                          SDL_Color color) {
  addVertex(toPixels, {x0, y0}, color, {u0, v0});
  addVertex(toPixels, {x1, y0}, color, {u1, v0});
  addVertex(toPixels, {x1, y1}, color, {u1, v1});
  addVertex(toPixels, {x0, y1}, color, {u0, v1});
  indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
  flush(texture);
}

void SdlPainter::drawImage(const std::string& file, const Affine& toPixels, Size size,
                           const ImageRegion* region, Color tint, float alpha, Blend blend) {
  if (alpha <= 0) return;
  const Picture* picture = assets_.picture(file);
  // The placeholder keeps the picture's place, size and alpha but ignores tint, region and blend.
  if (!picture) {
    fillRect(toPixels, size, missingPictureColor, alpha);
    return;
  }
  const SourcePart source = pictureSourcePart(region, picture->width, picture->height);
  // An empty or inverted part draws nothing, and is dropped before it can reach the copy or the
  // texture coordinates.
  if (source.right <= source.left || source.bottom <= source.top) return;
  const SDL_Color color = vertexColor(tint, alpha);
  // The texture is shared, so its blend mode is set for this call alone. An opaque picture drawn
  // at full alpha covers what is beneath whether blended or not, and unblended is far cheaper.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (blend == Blend::additive) mode = SDL_BLENDMODE_ADD;
  else if (picture->opaque && color.a == 255) mode = SDL_BLENDMODE_NONE;
  if (copyUnscaled(file, *picture, toPixels, size, source, color, mode)) return;
  SDL_SetTextureBlendMode(picture->texture, mode);
  // Texture coordinates are fractions of the whole picture, not of the part: a part starting at
  // pixel 64 of a 256-pixel-wide picture begins at 0.25.
  const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
  // The local origin is the middle of the box, so a size of 80 by 40 spans -40..40 and -20..20.
  const float hw = size.width / 2, hh = size.height / 2;
  drawQuad(picture->texture, toPixels, -hw, -hh, hw, hh, source.left / w, source.top / h,
           source.right / w, source.bottom / h, color);
}

void SdlPainter::fillRect(const Affine& toPixels, Size size, Color fill, float alpha) {
  if (alpha <= 0) return;
  const SDL_Color color = vertexColor(fill, alpha);
  PixelRect pixels;
  // A box that does not land on whole pixels, or another renderer, takes the triangle path below.
  if (softwareRenderer_ && wholePixelBox(toPixels, size, pixels)) {
    const SDL_FRect box = floatRect(pixels);
    const SDL_BlendMode mode = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &box);
    if (log_)
      log_->push_back(
          {.kind = SdlDrawKind::fillRect, .blend = mode, .color = color, .destination = box});
    return;
  }
  const float hw = size.width / 2, hh = size.height / 2;
  drawQuad(nullptr, toPixels, -hw, -hh, hw, hh, 0, 0, 0, 0, color);
}

void SdlPainter::strokeRect(const Affine& toPixels, Size size, float width, Color stroke,
                            float alpha) {
  if (alpha <= 0 || width <= 0) return;
  // The outline is centred on the edge: half inside the box, half outside.
  const SDL_Color color = vertexColor(stroke, alpha);
  const float ow = size.width / 2 + width / 2, oh = size.height / 2 + width / 2;
  // A stroke wider than the box would turn the inner edge inside out; held at zero, it closes up
  // and the outline becomes solid. For a 10-wide box and a stroke of 4, the edges lie at 7 and 3
  // from the centre.
  const float iw = std::max(0.0f, size.width / 2 - width / 2);
  const float ih = std::max(0.0f, size.height / 2 - width / 2);
  const Point corners[] = {{-ow, -oh}, {ow, -oh}, {ow, oh}, {-ow, oh},
                           {-iw, -ih}, {iw, -ih}, {iw, ih}, {-iw, ih}};
  for (const Point& p : corners) addVertex(toPixels, p, color);
  // Corners 0..3 are the outer ones and 4..7 the inner ones in the same order. Each side is its
  // own four-cornered piece; for k = 3 the triangles are 3, 0, 4 and 3, 4, 7. The pieces meet at
  // the corners without overlapping, so a translucent stroke is not blended twice there.
  for (int k = 0; k < 4; ++k) {
    const int next = (k + 1) % 4;
    indices_.insert(indices_.end(), {k, next, 4 + next, k, 4 + next, 4 + k});
  }
  flush(nullptr);
}

void SdlPainter::fillRoundedRect(const Affine& toPixels, Size size, float radius, Color fill,
                                 float alpha) {
  if (alpha <= 0 || size.width <= 0 || size.height <= 0) return;
  const float r = heldCornerRadius(size, radius);
  // Square corners need no outline, and `fillRect` may still use the faster fill.
  if (r <= 0) {
    fillRect(toPixels, size, fill, alpha);
    return;
  }
  const SDL_Color color = vertexColor(fill, alpha);
  // The chord count follows the radius in target pixels, so a box scaled up by its transform gets
  // finer corners.
  const std::vector<Point> outline =
      roundedBoxOutline(size, r, quarterCircleChords(r * toPixels.largestAxis()));
  // The box is convex: a fan from its centre covers it once.
  addVertex(toPixels, {0, 0}, color);
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    addVertex(toPixels, outline[static_cast<std::size_t>(i)], color);
    // Vertex 0 is the centre, so outline point i is vertex 1 + i; the remainder joins the last
    // point back to vertex 1.
    indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
  }
  flush(nullptr);
}

void SdlPainter::strokeRoundedRect(const Affine& toPixels, Size size, float radius, float width,
                                   Color stroke, float alpha) {
  if (alpha <= 0 || width <= 0) return;
  const float r = heldCornerRadius(size, radius);
  const SDL_Color color = vertexColor(stroke, alpha);
  const Size outerSize{size.width + width, size.height + width};
  const Size innerSize{std::max(0.0f, size.width - width), std::max(0.0f, size.height - width)};
  // A square box keeps square outer corners; adding half the stroke to a zero radius would round
  // them.
  const float outerRadius = r > 0 ? r + width / 2 : 0;
  const int chords = quarterCircleChords(outerRadius * toPixels.largestAxis());
  const std::vector<Point> outer = roundedBoxOutline(outerSize, outerRadius, chords);
  // Both outlines are asked for with the same chord count because the loop pairs point i of one
  // with point i of the other.
  const std::vector<Point> inner = roundedBoxOutline(innerSize, std::max(0.0f, r - width / 2), chords);
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    addVertex(toPixels, outer[static_cast<std::size_t>(i)], color);
    addVertex(toPixels, inner[static_cast<std::size_t>(i)], color);
    // Outer points sit at even indices and their inner partners right after, so each step joins
    // pair i to the next pair and the last step returns to pair 0.
    const int o = 2 * i, next = 2 * ((i + 1) % n);
    indices_.insert(indices_.end(), {o, next, next + 1, o, next + 1, o + 1});
  }
  flush(nullptr);
}

void SdlPainter::fillCircle(const Affine& toPixels, float radius, Color fill, float alpha) {
  if (alpha <= 0 || radius <= 0) return;
  const SDL_Color color = vertexColor(fill, alpha);
  // The side count is chosen from the radius in pixels, so small circles stay cheap and enlarged
  // ones stay round.
  const int sides = circleSegments(radius * toPixels.largestAxis());
  addVertex(toPixels, {0, 0}, color);
  for (int i = 0; i < sides; ++i) {
    const float angle = 2.0f * static_cast<float>(M_PI) * i / sides;
    addVertex(toPixels, {radius * std::cos(angle), radius * std::sin(angle)}, color);
    indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % sides});
  }
  flush(nullptr);
}

void SdlPainter::strokeCircle(const Affine& toPixels, float radius, float width, Color stroke,
                              float alpha) {
  if (alpha <= 0 || width <= 0 || radius <= 0) return;
  const SDL_Color color = vertexColor(stroke, alpha);
  // Once the stroke is at least twice the radius the inner circle shrinks to the centre, and the
  // ring becomes a full disc.
  const float outer = radius + width / 2, inner = std::max(0.0f, radius - width / 2);
  const int sides = circleSegments(outer * toPixels.largestAxis());
  for (int i = 0; i < sides; ++i) {
    const float angle = 2.0f * static_cast<float>(M_PI) * i / sides;
    const float cs = std::cos(angle), sn = std::sin(angle);
    addVertex(toPixels, {outer * cs, outer * sn}, color);
    addVertex(toPixels, {inner * cs, inner * sn}, color);
    const int o = 2 * i, n = 2 * ((i + 1) % sides);
    indices_.insert(indices_.end(), {o, n, n + 1, o, n + 1, o + 1});
  }
  flush(nullptr);
}

Size SdlPainter::drawText(const Affine& toPixels, const std::string& text, const TextStyle& style,
                          Size box, float alpha) {
  const TextLayout layout(assets_, toPixels, text, style, box);
  // The layout is worked out first because callers get the block's size even when the text is
  // invisible or cannot be drawn.
  if (alpha <= 0 || !layout.drawable()) return layout.block();
  // The text colour goes into the cached line through `style.color`, so the vertices stay white
  // and add nothing but alpha. A fade can then reuse the same line texture.
  const SDL_Color color = vertexColor(Color{255, 255, 255, 255}, alpha);
  const float pointsPerPixel = layout.pointsPerPixel();
  for (std::size_t i = 0; i < layout.lines().size(); ++i) {
    const TextLine& line =
        textCache_.line(layout.font(), style.font, layout.pixelSize(), layout.lines()[i], style.color);
    if (!line.texture) continue;
    const Point at = layout.lineOrigin(i, line.width);
    // A line's size is in pixels, while the quad is in local points: 120 pixels at 0.5 points per
    // pixel make it 60 wide, and the transform scales it back.
    drawQuad(line.texture, toPixels, at.x, at.y, at.x + line.width * pointsPerPixel,
             at.y + line.height * pointsPerPixel, 0, 0, 1, 1, color);
  }
  return layout.block();
}

}  // namespace tiltwick::engine
