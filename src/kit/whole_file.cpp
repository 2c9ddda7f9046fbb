#include "kit/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/file_error.h"

namespace kit {

bool FileError::Missing() const { return kind_ == Kind::kOpen && (error_number_ == ENOENT || error_number_ == ENOTDIR); }

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

std::string Reason(int error_number) { return std::strerror(error_number); }

FileError TooLarge(const std::string& path, std::uint64_t size, std::size_t max_bytes) {
    return FileError(FileError::Kind::kTooLarge, path,
                     "the file is larger than " + std::to_string(max_bytes) + " bytes", 0, size);
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t max_bytes) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        const int error = errno;
        throw FileError(FileError::Kind::kOpen, path, "cannot open the file: " + Reason(error), error);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        const int error = errno;
        throw FileError(FileError::Kind::kRead, path, "cannot read the file: " + Reason(error), error);
    }
    if (S_ISDIR(info.st_mode))
        throw FileError(FileError::Kind::kRead, path, "cannot read the file: " + Reason(EISDIR), EISDIR);
    const std::uint64_t size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    if (size > max_bytes) throw TooLarge(path, size, max_bytes);

    // One buffer of the file's size, read at once; a file that grows meanwhile (or a pipe, whose size reads as 0)
    // is read on in steps up to the limit.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() >= max_bytes) {
                std::uint8_t probe = 0;
                const ssize_t more = ::read(file.Get(), &probe, 1);
                if (more == 0) break;
                if (more > 0) throw TooLarge(path, bytes.size() + 1, max_bytes);
                if (errno == EINTR) continue;
                const int error = errno;
                throw FileError(FileError::Kind::kRead, path, "cannot read the file: " + Reason(error), error);
            }
            const std::size_t grown = bytes.size() + std::max<std::size_t>(bytes.size() / 2, 65536);
            bytes.resize(std::min(grown, max_bytes));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            throw FileError(FileError::Kind::kRead, path, "cannot read the file: " + Reason(error), error);
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace kit
