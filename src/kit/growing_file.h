// A file written while the program runs, for a record that must outlive a crash of the program: every Write
// reaches the system before it returns (nothing waits in a buffer of the process), so a crash, an abort or a
// kill at any later moment leaves in the file everything written so far. Only Close flushes to the disk: a crash
// of the whole system may cost what the system had not yet written.
#pragma once

#include <string>
#include <string_view>

namespace kit {

class GrowingFile {
public:
    // Creates the file, or empties the one there; throws FileError (kind kOpen) naming the path and the reason.
    explicit GrowingFile(const std::string& path);
    ~GrowingFile();
    GrowingFile(const GrowingFile&) = delete;
    GrowingFile& operator=(const GrowingFile&) = delete;

    // Appends `settled`, which stays, and then `tail`, which the next Write replaces: the file holds everything
    // settled so far followed by the latest tail (a last line that is still changing). One system call, no
    // allocation. Throws FileError (kind kWrite); the file then holds what was written before.
    void Write(std::string_view settled, std::string_view tail = {});
    // Flushes the file to the disk and closes it; throws FileError (kind kWrite). Writes after it are refused.
    void Close();

private:
    [[noreturn]] void Fail(const char* what, int error_number) const;

    std::string path_;
    int fd_ = -1;
    unsigned long long settled_ = 0;  // bytes that stay
    unsigned long long end_ = 0;      // the file's length: the settled bytes and the tail
};

}  // namespace kit
