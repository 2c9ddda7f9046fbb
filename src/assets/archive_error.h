// The one error the archive reader and its decoders raise.
#pragma once

#include <stdexcept>
#include <string>

namespace assets {

// what() is the text a player sees: the game's own text where it has one ("Invalid stream format",
// "DIB is invalid", "Image 'x' not found"), otherwise the detail. Detail() always says where and why, e.g.
// "brambulon.dxg: item 3 'ball': bitmap rows need 4800 bytes, 1200 are there".
class ArchiveError : public std::runtime_error {
public:
    // game_text may be empty: then the detail is the text shown.
    ArchiveError(const std::string& game_text, std::string detail)
        : std::runtime_error(game_text.empty() ? detail : game_text),
          game_text_(game_text),
          detail_(std::move(detail)) {}

    const std::string& Detail() const { return detail_; }
    const std::string& GameText() const { return game_text_; }

    // The same error seen from further out: "where: <detail>", keeping the game's text.
    ArchiveError WithContext(const std::string& where) const { return {game_text_, where + ": " + detail_}; }

private:
    std::string game_text_;
    std::string detail_;
};

inline constexpr const char* kInvalidStreamFormat = "Invalid stream format";
inline constexpr const char* kDibIsInvalid = "DIB is invalid";

}  // namespace assets
