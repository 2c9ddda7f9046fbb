// The configuration file "Brambulon.cfg": the settings as text lines ending in CR LF, read by position and
// written back in the same layout when the game closes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/settings.h"

namespace state {

inline constexpr const char* kConfigurationFileName = "Brambulon.cfg";

// The reader's cursor over the file's text. Values are found by position only: the key texts before each "="
// are never compared, so a hand-edited file reads the same as long as each value keeps its place.
class ConfigurationText {
public:
    ConfigurationText(std::string_view text, std::string file_name);

    // Skips the rest of the current line and n - 1 more; a line ends with LF (a CR before it belongs to the
    // break). At the end of the file there is nothing left to skip.
    void SkipLines(int n);
    // Skips everything up to and including the next "=" (line breaks too), drops the one character after it
    // (the blank), collects everything up to the next ";" and skips the rest of that line. `what` names the value
    // in errors. A file that ends first, or a value that runs over the end of its line (its ";" is missing),
    // throws StateError naming the file, the line and the value.
    std::string ReadValue(const std::string& what);
    // ReadValue as a signed 32-bit decimal number; blanks around it are allowed, anything else throws.
    std::int32_t ReadInteger(const std::string& what);

private:
    [[noreturn]] void Fail(int line, const std::string& detail) const;

    std::string_view text_;
    std::string file_name_;
    std::size_t at_ = 0;
    int line_ = 1;
    int value_line_ = 0;  // the line of the value read last
};

// The settings the text holds, over the values in `settings` (all or nothing: on an error nothing changes).
// More than 100 songs or level songs are read in full, so that every later value keeps its place, and the
// entries past 100 are dropped; a negative count is refused.
void ReadConfiguration(std::string_view text, const std::string& file_name, Settings& settings);

// The file's text for `settings`, byte for byte in the layout the game has always written.
std::string FormatConfiguration(const Settings& settings);

// `folder` + "Brambulon.cfg" (found without regard to case), read whole and parsed; throws StateError.
void ReadConfigurationFile(const std::string& folder, Settings& settings);
// Replaces that file with the settings, safely (the old file stays whole until the new one is complete);
// throws StateError.
void WriteConfigurationFile(const std::string& folder, const Settings& settings);

}  // namespace state
