#include "tools/forge/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

#include <stdexcept>
#include <string>

namespace tiltwick::forge {

struct Font::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

namespace {
const cairo_user_data_key_t kFaceKey{};
}

Font::Font(const std::filesystem::path& file) : library_(new Library) {
  std::string where = "\"";
  where.append(file.filename().string()).append("\" in folder \"");
  where.append(file.parent_path().string()).append("\"");
  if (FT_Init_FreeType(&library_->library) != 0) {
    delete library_;
    throw std::runtime_error("cannot start FreeType to read font " + where);
  }
  if (FT_New_Face(library_->library, file.c_str(), 0, &library_->face) != 0) {
    FT_Done_FreeType(library_->library);
    delete library_;
    throw std::runtime_error("cannot read font " + where);
  }
  face_ = cairo_ft_font_face_create_for_ft_face(library_->face, 0);
  // Cairo may keep the face past this object; the FreeType face goes when Cairo lets it go.
  cairo_font_face_set_user_data(face_, &kFaceKey, library_->face,
                                [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
}

Font::~Font() {
  cairo_font_face_destroy(face_);
  // Cairo caches faces; flushing its caches releases the FreeType face before the library goes.
  // forge makes one Font, which outlives every drawing.
  cairo_debug_reset_static_data();
  FT_Done_FreeType(library_->library);
  delete library_;
}

void Font::use(cairo_t* cr, double sizePt) const {
  cairo_set_font_face(cr, face_);
  cairo_set_font_size(cr, sizePt);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace tiltwick::forge
