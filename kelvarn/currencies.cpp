#include "kelvarn/currencies.h"

#include <array>
#include <string>

#include "kelvarn/ascii_text.h"
#include "kelvarn/kept_message.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn {

namespace {

constexpr const char* kNoPair = "Not a currency pair";

// Spot lags and deposit bases as the interbank deposit markets and their benchmark rates
// settle: sterling deposits (SONIA) same day on ACT/365 Fixed; euro (€STR, EURIBOR), dollar
// (SOFR term deposits), yen (TONA, TIBOR) and franc (SARON) two business days after the trade,
// the yen on ACT/365 Fixed and the others on ACT/360 (the ISDA/ACI money-market conventions,
// as deposit conventions publish them).
constexpr std::array<Currency, 17> kCurrencies = {{
    {"EUR", "Euro", 2, "EUTA", Basis::Actual360},
    {"GBP", "Pound sterling", 0, "GBLO", Basis::Actual365},
    {"USD", "US dollar", 2, "USNY", Basis::Actual360},
    {"JPY", "Japanese yen", 2, "JPTO", Basis::Actual365},
    {"CHF", "Swiss franc", 2, "CHZU", Basis::Actual360},
    // Hong Kong dollar deposits settle the same day, as HIBOR is fixed for same-day value, and
    // count ACT/365 Fixed (the Hong Kong Association of Banks' HIBOR rules).
    {"HKD", "Hong Kong dollar", 0, "HKHK", Basis::Actual365},
    // Singapore dollar deposits for spot, two Singapore business days, on ACT/365 Fixed as the
    // Association of Banks in Singapore's SIBOR and SORA count them.
    {"SGD", "Singapore dollar", 2, "SGSI", Basis::Actual365},
    // Renminbi and rupee: spot two business days after the trade, as their interbank foreign
    // exchange spot settles (CFETS in Shanghai, FEDAI's rules in Mumbai); the renminbi on
    // ACT/360 as SHIBOR and the interbank lending market count, the rupee on ACT/365 Fixed as
    // FBIL's MIBOR and the Indian money market count.
    {"CNY", "Chinese yuan", 2, "CNBE", Basis::Actual360},
    {"INR", "Indian rupee", 2, "INMU", Basis::Actual365},
    // CORRA, and CDOR (bankers' acceptances) until its end in June 2024: same day, ACT/365 Fixed.
    {"CAD", "Canadian dollar", 0, "CATO", Basis::Actual365},
    // NIBOR (Norske Finansielle Referanser): two days, ACT/360.
    {"NOK", "Norwegian krone", 2, "NOOS", Basis::Actual360},
    // STIBOR (Swedish Financial Benchmark Facility): two days, ACT/360.
    {"SEK", "Swedish krona", 2, "SEST", Basis::Actual360},
    // CIBOR (Danish Financial Benchmark Facility): two days, ACT/360.
    {"DKK", "Danish krone", 2, "DKCO", Basis::Actual360},
    // WIBOR (GPW Benchmark): two days, ACT/365 Fixed.
    {"PLN", "Polish zloty", 2, "PLWA", Basis::Actual365},
    // Bank bills and NCDs, the paper BBSW is set from, settle the same day through Austraclear
    // (money market T+0) on ACT/365 Fixed.
    {"AUD", "Australian dollar", 0, "AUSY", Basis::Actual365},
    // Bank bills, the paper BKBM is set from, settle the same day on ACT/365 Fixed, on the
    // business days of Wellington, where the Reserve Bank's settlement system runs.
    {"NZD", "New Zealand dollar", 0, "NZWE", Basis::Actual365},
    // Deposits and JIBAR: the same day, on ACT/365 Fixed.
    {"ZAR", "South African rand", 0, "ZAJO", Basis::Actual365},
}};

[[noreturn]] void refusePair(std::string_view text, const char* reason) {
    throw KVException(
        keptMessage(std::string(reason) + " \"" + printableExcerpt(text, 24) + "\"", kNoPair));
}

}  // namespace

std::span<const Currency> currencies() {
    return kCurrencies;
}

const Currency* findCurrency(std::string_view code) {
    for (const Currency& currency : kCurrencies)
        if (equalIgnoringCase(code, currency.code)) return &currency;
    return nullptr;
}

std::string CurrencyPair::name() const {
    return std::string(base->code) + "/" + std::string(quote->code);
}

CurrencyPair parseCurrencyPair(std::string_view text) {
    const bool slashed = text.size() == 7 && text[3] == '/';
    if (text.size() != 6 && !slashed) refusePair(text, kNoPair);
    const Currency* base = findCurrency(text.substr(0, 3));
    const Currency* quote = findCurrency(text.substr(slashed ? 4 : 3, 3));
    if (base == nullptr || quote == nullptr) refusePair(text, "Unknown currency in the pair");
    if (base == quote) refusePair(text, "A pair of one currency twice");
    return {base, quote};
}

}  // namespace kelvarn
