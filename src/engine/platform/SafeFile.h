// Reading and replacing the files of the data folder without being led astray by what sits
// there: only regular files are read (a link is not followed, a FIFO or device never waited
// on), and a file is replaced by writing a new temporary file, created exclusively beside it,
// and renaming it over the old one, so a crash leaves the old file or the new one and a link
// planted at either name never redirects the write.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class SafeFile {
  public:
    SafeFile() = delete;

    enum class ReadResult { Ok, Missing, Refused };
    // At most `maxBytes` of a regular file into `content`; Refused (with `error` saying why)
    // for a link, a FIFO, a device, a folder, an unreadable or a longer file.
    static ReadResult ReadRegular(const std::string& path, size_t maxBytes, std::string* content,
                                  std::string* error);
    // Writes `content` to a new file beside `path` and renames it over `path` once it is on disk.
    static bool Replace(const std::string& path, std::string_view content, std::string* error);
    // True when nothing is at `path` or a regular file is; otherwise false and `error` says
    // what is there instead (a link is not followed).
    static bool MissingOrRegular(const std::string& path, std::string* error);
};

}  // namespace engine
