// Safe reads and replacements of data-folder files (see SafeFile.h).
#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Checks, reads and replaces files by path, reporting trouble through a result and an optional
// error text. The check looks at the path itself without opening it, while the read opens first
// and then examines the open descriptor. A replacement goes through a temporary file that takes
// the target's name only after its content has been written and synced.
std::string KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// write may take only part of the data, so the loop goes on from `done` until all of it is
// accepted. Empty text succeeds without any write.
bool WriteAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool SafeFile::MissingOrRegular(const std::string& path, std::string* error) {
    struct stat st {};
    // lstat describes a link itself, where stat would describe the file it points to.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        if (error) *error = path + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    if (error) *error = path + " is " + KindOf(st.st_mode) + ", not a regular file";
    return false;
}

// `content` is assigned only on Ok; after Missing or Refused it keeps what it held. `error` may be
// null, and Missing sets no text.
SafeFile::ReadResult SafeFile::ReadRegular(const std::string& path, size_t maxBytes, std::string* content,
                                           std::string* error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        // With O_NOFOLLOW, open fails with ELOOP when the last part of the path is a link.
        if (errno == ELOOP) {
            if (error) *error = path + " is a symbolic link, not a regular file";
        } else if (error) {
            *error = "cannot read " + path + ": " + std::strerror(errno);
        }
        return ReadResult::Refused;
    }
    struct stat st {};
    // Asking the descriptor, not the path, means the file checked is the very one read below, even
    // if the name is changed meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = path + " is " + KindOf(st.st_mode) + ", not a regular file";
        ::close(fd);
        return ReadResult::Refused;
    }
    std::string text;
    // The one extra byte reveals a file that is too long. With a limit of 10, a 10-byte file gives
    // `got` = 10 and passes, while a longer one fills all 11 bytes and is refused.
    text.resize(maxBytes + 1);
    size_t got = 0;
    while (got < text.size()) {
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = "cannot read " + path + ": " + std::strerror(errno);
            ::close(fd);
            return ReadResult::Refused;
        }
        // Zero means the end of the file; a short read alone doesn't, so the loop continues after
        // one.
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        if (error) *error = path + " is longer than " + std::to_string(maxBytes) + " bytes";
        return ReadResult::Refused;
    }
    text.resize(got);
    *content = std::move(text);
    return ReadResult::Ok;
}

bool SafeFile::Replace(const std::string& path, std::string_view content, std::string* error) {
    // mkstemp creates the file exclusively under a fresh name: nothing planted beside the
    // file (a link, a FIFO, an old temporary file) is opened or written through.
    std::string tmp = path + ".XXXXXX";
    // The call overwrites the X's in `tmp` with the name it chose, which the later rename and
    // unlink rely on. Being in the same folder keeps the rename within one directory.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot write beside " + path + ": " + std::strerror(errno);
        return false;
    }
    // The steps stop at the first failure. fsync comes before the rename so that the new name
    // isn't given to content still waiting to reach the disk.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    // Saved now because close and unlink may change errno before the message is built.
    int writeErrno = errno;
    // close stands first in the condition so that the descriptor is released even when writing
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        if (error) *error = "cannot write " + tmp + ": " + std::strerror(writeErrno);
        ::unlink(tmp.c_str());
        return false;
    }
    // rename replaces the name itself: a link at `path` is replaced, never followed.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
