#include "kit/atomic_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/file_error.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kit {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what, int error_number) {
    throw FileError(FileError::Kind::kWrite, path, what + ": " + std::strerror(error_number), error_number);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = TemporaryPathFor(path);
    // The new file takes the old one's permissions, so a player who made it read-only for others keeps that.
    mode_t mode = 0666;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) mode = old.st_mode & 07777;

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) Fail(path, "cannot write the file (" + temporary + ")", errno);
    auto give_up = [&](const std::string& what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        Fail(path, what, error);
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) give_up("cannot write the file");
    // Flushed before the rename: otherwise a crash of the system could leave the new name on empty blocks.
    if (::fsync(fd) != 0) give_up("cannot write the file to the disk");
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(path, "cannot write the file", error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(path, "cannot replace the file", error);
    }
    // The rename itself lives in the folder: flush that too. The new file is in place already, so a folder that
    // cannot be flushed is no failure of the write.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#ifdef __EMSCRIPTEN__
    // In a browser page the files live in memory: the page copies those it keeps to the browser's storage.
    EM_ASM({ if (typeof Module.brambulonFileWritten === 'function') Module.brambulonFileWritten(UTF8ToString($0)); },
           path.c_str());
#endif
}

void WriteFileAtomically(const std::string& path, std::string_view text) {
    WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kit
