/*
 * Keeps one open descriptor and writes at explicit offsets, so each Write puts its settled bytes
 * and its tail right after what has settled so far, overwriting the previous tail in place.
 * settled_ marks where the next settled bytes start and end_ the file's length. After Close the
 * descriptor is gone and every later Write fails.
 */
#include "kit/growing_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include "kit/file_error.h"

namespace kit {

GrowingFile::GrowingFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const int error = errno;
        throw FileError(FileError::Kind::kOpen, path, std::string("cannot write the file: ") + std::strerror(error),
                        error);
    }
}

GrowingFile::~GrowingFile() {
    if (fd_ >= 0) ::close(fd_);
}

void GrowingFile::Fail(const char* what, int error_number) const {
    throw FileError(FileError::Kind::kWrite, path_, std::string(what) + ": " + std::strerror(error_number),
                    error_number);
}

void GrowingFile::Write(std::string_view settled, std::string_view tail) {
    if (fd_ < 0) Fail("cannot write the file", EBADF);
    const std::size_t total = settled.size() + tail.size();
    // Over the previous tail; a short write (a signal, a nearly full disk) goes on from where it stopped.
    for (std::size_t done = 0; done < total;) {
        iovec parts[2];
        int count = 0;
        if (done < settled.size()) {
            parts[count++] = {const_cast<char*>(settled.data() + done), settled.size() - done};
            parts[count++] = {const_cast<char*>(tail.data()), tail.size()};
        } else {
            // Once the settled bytes are out, only the rest of the tail is left: with 5 settled
            // and 3 tail bytes and a first write of 6, the next call writes the last 2 tail bytes
            // at offset settled_ + 6.
            parts[count++] = {const_cast<char*>(tail.data() + (done - settled.size())), total - done};
        }
        const ssize_t put = ::pwritev(fd_, parts, count, static_cast<off_t>(settled_ + done));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) Fail("cannot write the file", errno);
        // A write of zero bytes would make no progress and loop forever, so it is treated as a
        // full disk.
        if (put == 0) Fail("cannot write the file", ENOSPC);
        done += static_cast<std::size_t>(put);
    }
    settled_ += settled.size();
    const unsigned long long end = settled_ + tail.size();
    // A tail shorter than the one it replaces leaves no byte of the old one behind.
    if (end < end_ && ::ftruncate(fd_, static_cast<off_t>(end)) != 0) Fail("cannot write the file", errno);
    end_ = end;
}

void GrowingFile::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    // Cleared before the flush, so a Close that throws still leaves later writes refused, and the
    // destructor does not close the descriptor a second time.
    fd_ = -1;
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Fail("cannot write the file to the disk", error);
    }
    if (::close(fd) != 0) Fail("cannot write the file", errno);
}

}  // namespace kit
