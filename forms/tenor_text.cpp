#include "forms/tenor_text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/civil_days.h"

namespace {

constexpr std::int32_t kFirstYear = 1900;
constexpr std::int32_t kLastYear = 9999;

// A run of digits or of other characters between separators.
struct Token {
    std::string_view text;
    bool digits;
};

bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '.' || c == '-' || c == '/';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        const bool digits = isDigit(text[i]);
        const std::size_t first = i;
        while (i < text.size() && !isSeparator(text[i]) && isDigit(text[i]) == digits) ++i;
        tokens.push_back({text.substr(first, i - first), digits});
    }
    return tokens;
}

// The value of a run of digits; past the years any date can have, one more than the last.
std::int32_t valueOf(std::string_view digits) {
    std::int32_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > kLastYear) return kLastYear + 1;
    }
    return value;
}

// YYYY-MM-DD, with a year of four digits or more (so that a year past 9999 is named as such).
bool isIsoShaped(std::string_view text) {
    if (text.size() < 10 || text[text.size() - 3] != '-' || text[text.size() - 6] != '-')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == text.size() - 3 || i == text.size() - 6;
        if (!dash && !isDigit(text[i])) return false;
    }
    return true;
}

// The month 1 to 12 that the word names, letter case aside: its long or short name, or the start
// of its long name alone, three letters or more ("Sep" where the short name is "Sept"); 0 for none.
std::int32_t monthNamed(std::string_view word, const rtl::TFormatSettings& settings) {
    std::int32_t started = 0;
    int starts = 0;
    for (std::size_t month = 0; month < 12; ++month) {
        const std::int32_t number = static_cast<std::int32_t>(month) + 1;
        if (kelvarn::equalIgnoringCase(word, settings.LongMonthNames[month]) ||
            kelvarn::equalIgnoringCase(word, trimmed(settings.ShortMonthNames[month])))
            return number;
        if (word.size() >= 3 &&
            kelvarn::startsWithIgnoringCase(settings.LongMonthNames[month], word)) {
            started = number;
            ++starts;
        }
    }
    return starts == 1 ? started : 0;
}

std::string quoted(std::string_view text) {
    return "\"" + kelvarn::printableExcerpt(text, 40) + "\"";
}

TenorText refused(std::string reason) {
    return {.period = std::nullopt, .end = std::nullopt, .refusal = std::move(reason)};
}

// The date of year, month and day, or why there is none.
TenorText dateOf(std::string_view text, std::int32_t year, std::int32_t month, std::int32_t day,
                 const rtl::TFormatSettings& settings) {
    if (year > kLastYear)
        return refused(quoted(text) + " is after 31 December 9999, the last date there is");
    if (year < kFirstYear)
        return refused(quoted(text) + " is before 1 January 1900, the first date there is");
    if (month < 1 || month > 12)
        return refused(quoted(text) + ": there is no month " + std::to_string(month));
    if (day < 1 || day > kelvarn::daysInMonth(year, month)) {
        return refused(quoted(text) + ": " + settings.LongMonthNames[month - 1] + " " +
                       std::to_string(year) + " has " +
                       std::to_string(kelvarn::daysInMonth(year, month)) + " days");
    }
    return {.period = std::nullopt,
            .end = kelvarn::KVDate::fromYearMonthDay(year, month, day),
            .refusal = {}};
}

}  // namespace

TenorText readTenorText(std::string_view text, const rtl::TFormatSettings& settings) {
    const std::string_view typed = trimmed(text);
    if (const std::optional<kelvarn::Period> period = kelvarn::Period::parse(typed))
        return {.period = period, .end = std::nullopt, .refusal = {}};

    const std::vector<Token> tokens = tokensOf(typed);
    if (tokens.size() == 3 && isIsoShaped(typed)) {
        return dateOf(typed, valueOf(tokens[0].text), valueOf(tokens[1].text),
                      valueOf(tokens[2].text), settings);
    }
    // One month name, a day of one or two digits and a year of four or more, in any order.
    if (tokens.size() == 3) {
        std::vector<std::string_view> words, days, years;
        for (const Token& token : tokens) {
            if (!token.digits)
                words.push_back(token.text);
            else
                (token.text.size() >= 4 ? years : days).push_back(token.text);
        }
        const bool shaped =
            words.size() == 1 && days.size() == 1 && years.size() == 1 && days[0].size() <= 2;
        const std::int32_t month = shaped ? monthNamed(words[0], settings) : 0;
        if (month > 0) return dateOf(typed, valueOf(years[0]), month, valueOf(days[0]), settings);
    }
    return refused(quoted(typed) +
                   " is neither a tenor such as 18M, 2W, 1Y6M or 10B nor an end date such as " +
                   "2023-09-29");
}
