#pragma once

#include <stdexcept>

// What the program's own controls throw when they cannot do what was asked: the message says
// what failed, and for the serial port component ends with the system's error number.
class ComponentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
