#include "FileProblem_u.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Opened only to learn whether it can be read; no program started meanwhile inherits it.
#ifdef _WIN32
constexpr int ReadOnlyFlags = O_RDONLY | O_NOINHERIT;
#else
constexpr int ReadOnlyFlags = O_RDONLY | O_CLOEXEC;
#endif

// What a path that exists but is no regular file is instead.
std::string KindProblem(const fs::file_status& Status) {
  switch (Status.type()) {
  case fs::file_type::directory:
    return "a folder, not a file";
  case fs::file_type::fifo:
  case fs::file_type::socket:
  case fs::file_type::block:
  case fs::file_type::character:
    return "not a plain file";
  default:
    return "not a file that can be read";
  }
}

// Why a link leads nowhere: it loops, or what it points to is missing.
std::string LinkProblem(const fs::path& Link, const std::error_code& Error) {
  if (Error == std::errc::too_many_symbolic_link_levels) {
    return "a link that loops back on itself";
  }
  std::error_code ReadError;
  const fs::path Target = fs::read_symlink(Link, ReadError);
  return "a link to " + (ReadError ? std::string("a file") : Target.generic_string()) + ", which is missing";
}

std::string ReadProblem(const std::string& Path) {
  const int File = open(Path.c_str(), ReadOnlyFlags);
  if (File < 0) {
    return std::string("not readable (") + std::strerror(errno) + ")";
  }
  close(File);
  return {};
}

} // namespace

std::string FileProblem(const std::string& Path) {
  const fs::path File(Path);
  std::error_code Error;
  const fs::file_status Own = fs::symlink_status(File, Error);
  if (Error || Own.type() == fs::file_type::not_found) {
    return "missing";
  }
  const fs::file_status Followed = fs::status(File, Error);
  if (Error || Followed.type() == fs::file_type::not_found) {
    return LinkProblem(File, Error);
  }
  if (Followed.type() != fs::file_type::regular) {
    return KindProblem(Followed);
  }
  return ReadProblem(Path);
}
