/*
 * Redirects the process-wide descriptor itself, so output that bypasses stdio is silenced too.
 */
#include "platform/hosts/sdl/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sdl {

QuietStderr::QuietStderr() : saved_(dup(STDERR_FILENO)) {
  if (saved_ < 0) return;
  std::fflush(stderr);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  dup2(null, STDERR_FILENO);
  close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  // Text buffered while quiet must reach /dev/null before the descriptor is restored.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace sdl
