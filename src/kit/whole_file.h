// Reading a data file whole, for the readers that decode it from memory with a bounds-checked cursor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// Every byte of the file at `path`. A file that cannot be opened or read, or that is larger than max_bytes,
// throws FileError; nothing larger than max_bytes is ever allocated, whatever the file claims to be.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t max_bytes);

}  // namespace kit
