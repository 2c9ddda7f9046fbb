// The one error the configuration and players files raise when they cannot be read or written.
#pragma once

#include <stdexcept>
#include <string>

namespace state {

// what() names the file and what is wrong, e.g. "Brambulon.cfg: line 8: the value of Speed is not a whole
// number: \"fast\"".
class StateError : public std::runtime_error {
public:
    StateError(const std::string& file, const std::string& detail) : std::runtime_error(file + ": " + detail) {}
};

}  // namespace state
