/*
 * Reads a whole file into memory with POSIX calls and turns each failure into a FileError carrying
 * its kind, the path, a reason and errno. Descriptor closes the file on every way out, throws
 * included. The size from fstat is checked against the limit before any buffer is allocated. The
 * file is then read into that buffer, and any bytes past the stated size are taken in 64 KiB
 * chunks.
 */
#include "kit/whole_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/file_error.h"

namespace kit {

// Only a failed open counts, and only for an absent path or a path part that is not a directory.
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
        // errno is saved at once, because building the message may change it.
        const int error = errno;
        throw FileError(FileError::Kind::kOpen, path, "cannot open the file: " + Reason(error), error);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        const int error = errno;
        throw FileError(FileError::Kind::kRead, path, "cannot read the file: " + Reason(error), error);
    }
    // A directory can open read-only, so it is turned away here with EISDIR.
    if (S_ISDIR(info.st_mode))
        throw FileError(FileError::Kind::kRead, path, "cannot read the file: " + Reason(EISDIR), EISDIR);
    // A negative st_size is taken as 0 and so falls to the chunked read.
    const std::uint64_t size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    if (size > max_bytes) throw TooLarge(path, size, max_bytes);

    // One buffer of the file's size, read at once. A file that grows meanwhile (or a pipe, whose size reads as 0)
    // is read on in steps up to the limit; only then does the buffer grow.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    auto read_some = [&](std::uint8_t* into, std::size_t room) {
        for (;;) {
            const ssize_t got = ::read(file.Get(), into, room);
            if (got >= 0) return static_cast<std::size_t>(got);
            // An interrupted read is retried; a return of 0 means end of file.
            if (errno == EINTR) continue;
            const int error = errno;
            throw FileError(FileError::Kind::kRead, path, "cannot read the file: " + Reason(error), error);
        }
    };
    while (filled < bytes.size()) {
        const std::size_t got = read_some(bytes.data() + filled, bytes.size() - filled);
        // A file that shrank stops early; the resize below trims the unused tail.
        if (got == 0) break;
        filled += got;
    }
    // Only a full buffer can have more behind it. A pipe stats as 0 bytes, so it has an empty,
    // already full buffer and is read wholly in chunks.
    if (filled == bytes.size()) {
        std::uint8_t chunk[65536];
        for (std::size_t got; (got = read_some(chunk, sizeof chunk)) > 0;) {
            // Written as a subtraction so it cannot overflow, since filled never exceeds
            // max_bytes. With max 100, filled 90 and got 20, 20 exceeds 10 and the error reports
            // 110.
            if (got > max_bytes - filled) throw TooLarge(path, filled + got, max_bytes);
            bytes.insert(bytes.end(), chunk, chunk + got);
            filled += got;
        }
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace kit
