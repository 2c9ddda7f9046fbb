// The one error the kit's whole-file reader and atomic writer raise.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kit {

// what() names the path and what went wrong, e.g. "/games/b/Brambulon.cfg: cannot open the file: No such file
// or directory". Callers that have their own wording (the archive and level-set readers) build it from the parts.
class FileError : public std::runtime_error {
public:
    enum class Kind { kOpen, kRead, kTooLarge, kWrite };

    FileError(Kind kind, std::string path, std::string message, int error_number = 0, std::uint64_t size = 0)
        : std::runtime_error(path + ": " + message), kind_(kind), path_(std::move(path)),
          error_number_(error_number), size_(size) {}

    Kind Type() const { return kind_; }
    const std::string& Path() const { return path_; }
    // The system's error number, 0 where none applies.
    int ErrorNumber() const { return error_number_; }
    // The file's size in bytes, for kTooLarge.
    std::uint64_t Size() const { return size_; }
    // Nothing of that name exists (as opposed to a file that is there but cannot be read).
    bool Missing() const;

private:
    Kind kind_;
    std::string path_;
    int error_number_;
    std::uint64_t size_;
};

}  // namespace kit
