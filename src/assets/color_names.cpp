/*
 * Translates between the colour names an archive may use and their 0x00BBGGRR values through one
 * fixed table that both lookups scan from the start. Name lookup ignores case. Value lookup
 * returns the first matching entry, so the table order decides which name the writer stores when
 * two entries could share a value.
 */
#include "assets/color_names.h"

#include <array>

#include "kit/text_compare.h"

namespace assets {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t value;
};

// A system colour is the base plus its index, e.g. Sys(15) is 0x8000000F, so its top byte can
// never match a plain colour, whose top byte is 0.
constexpr std::uint32_t Sys(std::uint32_t index) { return kSystemColorBase + index; }

constexpr std::array<NamedColor, 42> kColors{{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    // System colours, in the order of their indices.
    {"clScrollBar", Sys(0)},
    {"clBackground", Sys(1)},
    {"clActiveCaption", Sys(2)},
    {"clInactiveCaption", Sys(3)},
    {"clMenu", Sys(4)},
    {"clWindow", Sys(5)},
    {"clWindowFrame", Sys(6)},
    {"clMenuText", Sys(7)},
    {"clWindowText", Sys(8)},
    {"clCaptionText", Sys(9)},
    {"clActiveBorder", Sys(10)},
    {"clInactiveBorder", Sys(11)},
    {"clAppWorkSpace", Sys(12)},
    {"clHighlight", Sys(13)},
    {"clHighlightText", Sys(14)},
    {"clBtnFace", Sys(15)},
    {"clBtnShadow", Sys(16)},
    {"clGrayText", Sys(17)},
    {"clBtnText", Sys(18)},
    {"clInactiveCaptionText", Sys(19)},
    {"clBtnHighlight", Sys(20)},
    {"cl3DDkShadow", Sys(21)},
    {"cl3DLight", Sys(22)},
    {"clInfoText", Sys(23)},
    {"clInfoBk", Sys(24)},
    {"clNone", kColorNone},
}};

}  // namespace

// A linear scan; a name found nowhere in the table, in any case, gives nullopt.
std::optional<std::uint32_t> ColorFromName(std::string_view name) {
    for (const auto& c : kColors)
        if (kit::SameTextIgnoringCase(c.name, name)) return c.value;
    return std::nullopt;
}

std::optional<std::string_view> NameOfColor(std::uint32_t value) {
    for (const auto& c : kColors)
        if (c.value == value) return c.name;
    return std::nullopt;
}

}  // namespace assets
