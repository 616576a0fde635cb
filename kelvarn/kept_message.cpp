#include "kelvarn/kept_message.h"

#include <mutex>
#include <set>
#include <string>

namespace kelvarn {

namespace {

constexpr std::size_t kMaxTexts = 1024;
constexpr std::size_t kMaxLength = 400;

}  // namespace

const char* keptMessage(std::string_view text, const char* fallback) {
    if (text.size() > kMaxLength) return fallback;
    // A node-based set: a text once kept never moves.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> texts;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto found = texts.find(text); found != texts.end()) return found->c_str();
    if (texts.size() >= kMaxTexts) return fallback;
    return texts.emplace(text).first->c_str();
}

}  // namespace kelvarn
