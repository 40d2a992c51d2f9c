#include "FileProblem_u.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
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
TMessage KindProblem(const fs::file_status& Status) {
  switch (Status.type()) {
  case fs::file_type::directory:
    return Message(ORBIVANE_TR("FileProblem", "a folder, not a file"));
  case fs::file_type::fifo:
  case fs::file_type::socket:
  case fs::file_type::block:
  case fs::file_type::character:
    return Message(ORBIVANE_TR("FileProblem", "not a plain file"));
  default:
    return Message(ORBIVANE_TR("FileProblem", "not a file that can be read"));
  }
}

// Why a link leads nowhere: it loops, or what it points to is missing.
TMessage LinkProblem(const fs::path& Link, const std::error_code& Error) {
  if (Error == std::errc::too_many_symbolic_link_levels) {
    return Message(ORBIVANE_TR("FileProblem", "a link that loops back on itself"));
  }
  std::error_code ReadError;
  const fs::path Target = fs::read_symlink(Link, ReadError);
  if (ReadError) {
    return Message(ORBIVANE_TR("FileProblem", "a link to a file, which is missing"));
  }
  //: %1 is the path the link points to.
  return Message(ORBIVANE_TR("FileProblem", "a link to %1, which is missing"),
                 {Verbatim(Target.generic_string())});
}

std::optional<TMessage> ReadProblem(const std::string& Path) {
  const int File = open(Path.c_str(), ReadOnlyFlags);
  if (File < 0) {
    //: %1 is the system's own reason, such as "Permission denied".
    return Message(ORBIVANE_TR("FileProblem", "not readable (%1)"), {Verbatim(std::strerror(errno))});
  }
  close(File);
  return std::nullopt;
}

} // namespace

std::optional<TMessage> FileProblemMessage(const std::string& Path) {
  const fs::path File(Path);
  std::error_code Error;
  const fs::file_status Own = fs::symlink_status(File, Error);
  if (Error || Own.type() == fs::file_type::not_found) {
    return Message(ORBIVANE_TR("FileProblem", "missing"));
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

std::string FileProblem(const std::string& Path) {
  const std::optional<TMessage> Problem = FileProblemMessage(Path);
  return Problem ? EnglishText(*Problem) : std::string();
}
