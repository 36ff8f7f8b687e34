#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// A failure that knows which source is to blame, worded as compilers word theirs.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& reason) : runtime_error(place + ": error: " + reason) {}
};

/// Runs `step`, blaming `place` for any failure that names no source of its own.
template <typename Step>
auto Blaming(const std::string& place, Step step) {
    try {
        return step();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(place, error.what());
    }
}

/// Like `Blaming`, but notes the failure and goes on, so that one run reports every broken source.
template <typename Step>
bool Attempt(const std::string& place, std::vector<std::string>& errors, Step step) {
    try {
        Blaming(place, step);
        return true;
    } catch (const SourceError& error) {
        errors.emplace_back(error.what());
        return false;
    }
}
