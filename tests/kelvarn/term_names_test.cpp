// The names of a deal's terms: every value once, each name read back in any case, and the
// window's lists exactly the items the calculator shows.

#include "kelvarn/term_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using kelvarn::Basis;
using kelvarn::Convention;
using kelvarn::Frequency;
using kelvarn::Tenor;

template <class Value>
struct Named {
    Value value;
    const char* code;
    const char* text;
};

// Each of the names, as written and in other letter cases, reads back as its value.
template <class Value>
void expectNames(const std::vector<Named<Value>>& expected) {
    const auto names = kelvarn::termNames<Value>();
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Named<Value>& e = expected[i];
        SCOPED_TRACE(e.code);
        EXPECT_EQ(names[i].value, e.value);
        EXPECT_EQ(names[i].code, e.code);
        EXPECT_EQ(names[i].text, e.text);
        EXPECT_EQ(kelvarn::findTermName(e.value), &names[i]);
        for (std::string name : {std::string(e.code), std::string(e.text)}) {
            EXPECT_EQ(kelvarn::parseTerm<Value>(name), e.value) << name;
            for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            EXPECT_EQ(kelvarn::parseTerm<Value>(name), e.value) << name;
            for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            EXPECT_EQ(kelvarn::parseTerm<Value>(name), e.value) << name;
        }
    }
}

// Codes in the order the tools present them; the underlying byte is the library's code.
TEST(TermNames, ConventionsBasesAndFrequencies) {
    expectNames<Convention>({
        {Convention::ModFollowing, "MF", "Modified Following"},
        {Convention::Preceding, "P", "Preceding"},
        {Convention::Following, "F", "Following"},
        {Convention::NextImm, "IMM", "Next IMM date"},
        {Convention::Imm, "IMM-PRECEDING", "Preceding IMM date"},
    });
    expectNames<Basis>({
        {Basis::Actual365, "ACT/365", "Actual/365"},
        {Basis::Actual360, "ACT/360", "Actual/360"},
        {Basis::Thirty360, "30/360", "30/360"},
        {Basis::ThirtyE, "30E/360", "30E/360"},
        {Basis::ThirtyPlus, "30E+/360", "30E+/360"},
        {Basis::ActualActualIsda, "ACT/ACT ISDA", "Actual/Actual ISDA"},
        {Basis::ActualActualAfb, "ACT/ACT AFB", "Actual/Actual AFB"},
        {Basis::ActualActualIcma, "ACT/ACT ICMA", "Actual/Actual ICMA"},
        {Basis::Actual365L, "ACT/365L", "Actual/365L"},
        {Basis::NoLeap365, "NL/365", "NL/365"},
        {Basis::Actual364, "ACT/364", "Actual/364"},
        {Basis::Actual36525, "ACT/365.25", "Actual/365.25"},
        {Basis::Actual366, "ACT/366", "Actual/366"},
        {Basis::Business252, "BUS/252", "Business/252"},
        {Basis::ThirtyU360, "30U/360", "30U/360"},
        {Basis::ThirtyEIsda, "30E/360 ISDA", "30E/360 ISDA"},
        {Basis::ActualActual, "ACT/ACT PERIOD", "Actual/Actual, one coupon period"},
    });
    // A desk's "ACT/ACT" is the ISDA basis, never the one-period fraction.
    EXPECT_EQ(kelvarn::parseTerm<Basis>("act/act"), Basis::ActualActualIsda);
    expectNames<Frequency>({
        {Frequency::Annual, "1", "Annual"},
        {Frequency::SemiAnnual, "2", "Semi-annual"},
        {Frequency::Quarterly, "4", "Quarterly"},
    });
    EXPECT_EQ(static_cast<int>(Convention::Preceding), 2);
    EXPECT_EQ(static_cast<int>(Basis::ActualActual), 0);
    EXPECT_EQ(static_cast<int>(Basis::ThirtyPlus), 5);
    EXPECT_EQ(static_cast<int>(Frequency::Quarterly), 2);
}

TEST(TermNames, TenorsByTheirMarketNames) {
    const auto names = kelvarn::termNames<Tenor>();
    ASSERT_EQ(names.size(), 40u);
    const char* const expected[] = {
        "1D",   "1W",   "1M",   "3M",   "6M",   "9M",   "1Y",   "2Y",    "3Y",    "4Y",
        "5Y",   "7Y",   "10Y",  "15Y",  "20Y",  "30Y",  "F1",   "F2",    "F3",    "F4",
        "F5",   "F6",   "F7",   "F8",   "F9",   "F10",  "F11",  "F12",   "FRA1",  "FRA2",
        "FRA3", "FRA4", "FRA5", "FRA6", "FRA7", "FRA8", "FRA9", "FRA10", "FRA11", "FRA12"};
    for (int code = 0; code < 40; ++code) {
        const auto tenor = static_cast<Tenor>(code);
        EXPECT_EQ(names[static_cast<std::size_t>(code)].code, expected[code]);
        EXPECT_EQ(kelvarn::parseTerm<Tenor>(expected[code]), tenor);
    }
    EXPECT_EQ(kelvarn::parseTerm<Tenor>("fra12"), Tenor::Fra12);
    EXPECT_EQ(kelvarn::findTermName(static_cast<Tenor>(40)), nullptr);
}

TEST(TermNames, UnknownNamesAreRefused) {
    for (const char* name : {"", " MF", "MF ", "M", "Modified", "mod following", "IMM2"})
        EXPECT_EQ(kelvarn::parseTerm<Convention>(name), std::nullopt) << '"' << name << '"';
    for (const char* name : {"ACT", "ACT/365F", "Actual/365 Fixed", "30/365", "act-360", "ACT/ACT ",
                             "ACT/ACT X", "BUS/252 BRSP"})
        EXPECT_EQ(kelvarn::parseTerm<Basis>(name), std::nullopt) << name;
    for (const char* name : {"0", "3", "12", "annually"})
        EXPECT_EQ(kelvarn::parseTerm<Frequency>(name), std::nullopt) << name;
    for (const char* name : {"2W", "18M", "F0", "F13", "FRA", "1d "})
        EXPECT_EQ(kelvarn::parseTerm<Tenor>(name), std::nullopt) << name;
}

// The calculator's lists: the three deposit conventions, every basis but the one-period one (the
// five fixed bases first) and the tenors 1D to 30Y, in the order the window shows them.
TEST(TermNames, TheWindowsListsAndTheHelpTextsLists) {
    const auto windowTexts = [](auto names) {
        std::string texts;
        for (const auto& name : names)
            if (name.inWindow)
                texts += std::string(texts.empty() ? "" : "|") + std::string(name.text);
        return texts;
    };
    EXPECT_EQ(windowTexts(kelvarn::termNames<Convention>()),
              "Modified Following|Preceding|Following");
    EXPECT_EQ(windowTexts(kelvarn::termNames<Basis>()),
              "Actual/365|Actual/360|30/360|30E/360|30E+/360|Actual/Actual ISDA|Actual/Actual AFB|"
              "Actual/Actual ICMA|Actual/365L|NL/365|Actual/364|Actual/365.25|Actual/366|"
              "Business/252|30U/360|30E/360 ISDA");
    EXPECT_EQ(windowTexts(kelvarn::termNames<Tenor>()),
              "1D|1W|1M|3M|6M|9M|1Y|2Y|3Y|4Y|5Y|7Y|10Y|15Y|20Y|30Y");
    EXPECT_EQ(kelvarn::termCodes<Convention>(", "), "MF, P, F, IMM, IMM-PRECEDING");
    EXPECT_EQ(kelvarn::termCodes<Frequency>("|"), "1|2|4");
}

}  // namespace
