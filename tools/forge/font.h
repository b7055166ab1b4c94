#pragma once
// The game's font face, loaded from its file for Cairo, so text is drawn the same on every machine.
#include <filesystem>

#include <cairo.h>

namespace tiltwick::forge {

class Font {
 public:
  // Throws std::runtime_error naming the file when it cannot be read as a font.
  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Makes this face the current font of `cr` at `sizePt`, with hinting off so that
  // shapes scale smoothly.
  void use(cairo_t* cr, double sizePt) const;

 private:
  struct Library;
  Library* library_ = nullptr;
  cairo_font_face_t* face_ = nullptr;
};

}  // namespace tiltwick::forge
