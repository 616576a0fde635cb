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
