// The colour names an archive may use for a colour key, and their values (0x00BBGGRR).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace assets {

// System colours are 0x80000000 plus the system colour index; clNone is 0x1FFFFFFF.
inline constexpr std::uint32_t kSystemColorBase = 0x80000000u;
inline constexpr std::uint32_t kColorNone = 0x1FFFFFFFu;

// The value of a colour name, compared without regard to case; nothing for a name not in the list.
std::optional<std::uint32_t> ColorFromName(std::string_view name);

// The first name in the list that has this value, if any (the writer stores such colours by name).
std::optional<std::string_view> NameOfColor(std::uint32_t value);

}  // namespace assets
