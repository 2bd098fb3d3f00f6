// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Creates the directory when constructed and deletes the whole tree when destroyed, so the files
// live as long as the object. If mkdtemp fails, path_ stays empty and the destructor removes
// nothing. Copying is deleted, since two owners would remove the same folder.
class TempFolder {
  public:
    TempFolder() {
        // A writable array, not a pointer to a literal: mkdtemp overwrites the X characters in
        // place.
        char pattern[] = "/tmp/er-platform-XXXXXX";
        if (char* made = ::mkdtemp(pattern)) path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    static void Write(const std::string& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string path_;
};
