/*
 * Turns a bitmap font held in memory into SourceGlyph records with one Ink element per pixel. The
 * Reader constructor opens FreeType and the face and settles size and charmap; Run then looks up
 * each code and has Glyph render it. The face has a single glyph slot that the next load
 * overwrites, so Glyph copies the pixels out at once. FreeType errors pass through Check and leave
 * as a PgxError led by the source name.
 */
#include "tools/pgx/FontReader.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "toolkit/text/FontData.h"
#include "tools/pgx/PgxError.h"
#include "tools/pgx/ReadFile.h"

namespace pgx {

namespace {

using bevel::FontData;

// FreeType's own words for its errors; its build here leaves out FT_Error_String.
const char* Reason(FT_Error error) {
#undef FTERRORS_H_
// With the include guard undefined, the error header can be included again, and these macros turn
// its list into the cases of a switch.
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERRORDEF(e, v, s) \
  case v:                    \
    return s;
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
  return "unknown error";
}

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

class Reader {
 public:
  Reader(std::string_view bytes, const std::string& source) : source_(source) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "cannot start FreeType");
    // Owned from here on, so a throw further down still releases it although the Reader's own
    // destructor would not run.
    library_.reset(library);
    FT_Face face = nullptr;
    // FreeType reads from these bytes in place without copying them, so they must outlive the
    // face.
    FT_Error error = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                        static_cast<FT_Long>(bytes.size()), 0, &face);
    // A file too short for any format's signature runs its readers past the end.
    if (error == FT_Err_Invalid_Stream_Operation) error = FT_Err_Unknown_File_Format;
    Check(error, "not a font FreeType can read");
    face_.reset(face);
    if (FT_IS_SCALABLE(face) || face->num_fixed_sizes != 1) Fail("not a bitmap font of one size");
    Check(FT_Select_Size(face, 0), "cannot select its size");
    // A font in an encoding FreeType does not know keeps its own codes in its only charmap.
    if (!face->charmap && face->num_charmaps > 0)
      Check(FT_Set_Charmap(face, face->charmaps[0]), "cannot select its encoding");
  }

  FontReader::Glyphs Run() {
    FontReader::Glyphs glyphs;
    // Index 0 means the charmap has no glyph for the code, so such codes stay out of the map.
    for (int code = FontData::kFirstChar; code <= FontData::kLastChar; ++code)
      if (const FT_UInt index = FT_Get_Char_Index(face_.get(), FT_ULong(code)))
        glyphs.emplace(code, Glyph(code, index));
    return glyphs;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw PgxError(source_ + ": " + reason);
  }
  void Check(FT_Error error, const std::string& doing) const {
    if (error) Fail(doing + " (" + Reason(error) + ")");
  }

  SourceGlyph Glyph(int code, FT_UInt index) const {
    Check(FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO),
          "cannot load the glyph for code " + std::to_string(code));
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows > 0 && bitmap.width > 0)
      Fail("the glyph for code " + std::to_string(code) + " is not a one-bit bitmap");
    // A glyph whose file gives its box but leaves out its rows comes without a buffer.
    if (bitmap.buffer == nullptr && bitmap.rows > 0 && bitmap.width > 0)
      Fail("the glyph for code " + std::to_string(code) + " has no bitmap");
    SourceGlyph g;
    g.Code = code;
    // The advance comes in 64ths of a pixel: 448 gives 7.
    g.Advance = static_cast<int>(slot->advance.x / 64);
    g.Width = static_cast<int>(bitmap.width);
    g.Height = static_cast<int>(bitmap.rows);
    g.XOffset = slot->bitmap_left;
    // From the top edge's height above the baseline to the bottom edge's: a top of 9 and a height
    // of 11 give -2, two rows below it.
    g.YOffset = slot->bitmap_top - g.Height;
    g.Ink.resize(std::size_t(g.Width) * g.Height);
    for (int row = 0; row < g.Height; ++row) {
      // A negative pitch stores the rows bottom first.
      const std::ptrdiff_t pitch = bitmap.pitch;
      // With 3 rows and a pitch of -2, row 0 starts at byte 4 and row 2 at byte 0.
      const unsigned char* bits =
          bitmap.buffer + (pitch >= 0 ? row * pitch : (row - g.Height + 1) * pitch);
      // The leftmost pixel is a byte's highest bit: column 10 is bit 5 of byte 1.
      for (int column = 0; column < g.Width; ++column)
        g.Ink[std::size_t(row) * g.Width + column] = (bits[column / 8] >> (7 - column % 8)) & 1;
    }
    return g;
  }

  const std::string& source_;
  // Declared before the face so that it is destroyed after it; closing the library first would
  // free the face too.
  std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
  std::unique_ptr<FT_FaceRec_, FaceCloser> face_;
};

}  // namespace

FontReader::Glyphs FontReader::Read(std::string_view bytes, const std::string& source) {
  return Reader(bytes, source).Run();
}

FontReader::Glyphs FontReader::ReadFile(const std::string& file) {
  // The qualifier selects the free function, since the bare name would find this method.
  return Read(pgx::ReadFile(file), file);
}

}  // namespace pgx
