#pragma once

// The error boxes the application would have shown, recorded instead of shown.

#include <string>
#include <vector>

struct RecordedError {
    std::string title;
    std::string text;
    bool operator==(const RecordedError&) const = default;
};

extern std::vector<RecordedError> RecordedErrors;

// The tests' error presenter: records the box instead of showing it.
void RecordError(const std::string& title, const std::string& text);
