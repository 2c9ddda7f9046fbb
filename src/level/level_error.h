// The one error the level-set reader and level start raise.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace level {

// what() names the file, the level (when one is concerned) and what is wrong, e.g.
// "Brambulon.lev: level 3: width 120 is more than 99".
class LevelError : public std::runtime_error {
public:
    // level 0: the set as a whole (its header or its index).
    LevelError(const std::string& file, std::int32_t level, const std::string& detail)
        : std::runtime_error(Compose(file, level, detail)), file_(file), level_(level), detail_(detail) {}

    const std::string& File() const { return file_; }
    std::int32_t Level() const { return level_; }
    const std::string& Detail() const { return detail_; }

private:
    static std::string Compose(const std::string& file, std::int32_t level, const std::string& detail) {
        return file + ": " + (level != 0 ? "level " + std::to_string(level) + ": " : std::string()) + detail;
    }

    std::string file_;
    std::int32_t level_;
    std::string detail_;
};

}  // namespace level
