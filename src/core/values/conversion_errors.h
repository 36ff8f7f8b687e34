#pragma once

#include <stdexcept>

/// A value is not of the kind that was asked for.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text does not read as the kind that was asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
