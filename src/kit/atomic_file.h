// Writing a file so that nothing is lost: the new bytes go to a temporary file in the same folder, are flushed
// to the disk, and only then renamed over the old file. A failure, a full disk or a kill at any moment leaves
// either the old file whole or the new one whole, never a mixture.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kit {

// The temporary file's name beside `path`. A writer killed mid-way leaves it behind; the next write reuses it.
std::string TemporaryPathFor(const std::string& path);

// Creates or replaces the file at `path` with `bytes`. On any failure throws FileError (kind kWrite) naming the
// path and the reason; the old file is then untouched and the temporary file removed.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
void WriteFileAtomically(const std::string& path, std::string_view text);

}  // namespace kit
