#pragma once

#include <ostream>
#include <string>

#include "toolkit/text/FontData.h"

namespace pgx {

// A font's measurements as a table: per character its advance and the extent of its ink, then
// the whole font's. Ink that lies in columns the toolkit never draws (at or past the advance, or
// past the cell's 13 columns) is pointed out, since it cannot show on the screen.
class PgxMetrics {
 public:
  static void Print(const bevel::FontData& font, const std::string& name, std::ostream& out);
};

}  // namespace pgx
