/*
 * Writes each result as it is judged and keeps the two counts that number the test points, close
 * the report and decide the exit status.
 */
#include "platform/hosts/headless/Report.h"

namespace headless {

namespace {

// A TAP description: `#` would start a directive and a line break would end the point.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    // A backslash is escaped as well, so that one already in the text is not read as escaping what
    // follows.
    if (c == '#' || c == '\\') out += '\\';
    out += c == '\n' || c == '\r' ? ' ' : c;
  }
  return out;
}

}  // namespace

Report::Report(std::ostream& out, Format format) : out_(out), format_(format) {
  if (format_ == Format::Tap) out_ << "TAP version 13\n";
}

void Report::Pass(int line) {
  ++passed_;
  // The counter has gone up already, so points number from 1, passes and failures in one sequence.
  if (format_ == Format::Tap) out_ << "ok " << passed_ + failed_ << " - line " << line << '\n';
}

void Report::Fail(int line, const std::string& what) {
  ++failed_;
  if (format_ == Format::Tap) {
    out_ << "not ok " << passed_ + failed_ << " - line " << line << ": " << Escaped(what) << '\n';
  } else {
    out_ << "line " << line << ": " << what << '\n';
  }
}

void Report::Close() {
  // The plan comes last because the number of points is known only now; the "# " turns the summary
  // after it into a TAP comment.
  if (format_ == Format::Tap) out_ << "1.." << passed_ + failed_ << "\n# ";
  out_ << Summary() << std::endl;
}

void Report::BailOut(const std::string& why) {
  if (format_ == Format::Tap) out_ << "Bail out! " << Escaped(why) << std::endl;
}

std::string Report::Summary() const {
  return std::to_string(passed_) + " passed, " + std::to_string(failed_) + " failed";
}

}  // namespace headless
