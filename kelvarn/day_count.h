#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvarn {

class KVDate;

// A day-count basis: the days between two dates and the fraction of a year they make. Counts
// are end minus start, never swapped, so an end before the start gives negative values. The
// dates are not validated: the actual-day bases read only `serial`, the 30-day-month bases
// only `day`, `month` and `year`, each field as it stands.
//
// `days` is always a whole number. Except under ActualActual, `yearFraction` is that count
// times 1/360 or 1/365 held in long double; rounded to double it equals count / 360.0
// (count / 365.0) exactly for every 32-bit count.
class DayCount {
public:
    virtual ~DayCount();
    virtual long double days(const KVDate& start, const KVDate& end) const = 0;
    virtual long double yearFraction(const KVDate& start, const KVDate& end) const = 0;

    // Each thread reuses the block of the day count it released last, so that making one for
    // every recalculation costs no trip to the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;
};

// Actual days; the year fraction is that of one coupon period, fixed by the payment
// frequency: 0 annual (1.0), 1 semi-annual (0.5), anything else quarterly (0.25).
class ActualActual final : public DayCount {
public:
    explicit ActualActual(std::uint8_t frequency) : frequency_(frequency) {}
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;

private:
    const std::uint8_t frequency_;
};

// Actual/365 Fixed: actual days over a 365-day year.
class Actual365 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// Actual/360, the money-market basis: actual days over a 360-day year.
class Actual360 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// 30/360, the US bond basis: a start on the 30th or 31st counts as the 30th, and then an end
// on the 31st counts as the 30th too.
class Thirty360 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// 30E/360, the Eurobond basis: any 31st, at either end, counts as the 30th.
class ThirtyE final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// 30E+/360: a start on the 31st counts as the 30th; an end on the 31st counts as the 1st of
// the month after.
class ThirtyPlus final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// The bases by name, over their one-byte codes. Every byte value is a valid Basis object; the
// factory refuses those that name no basis.
enum class Basis : std::uint8_t {
    ActualActual = 0,
    Actual365 = 1,
    Actual360 = 2,
    Thirty360 = 3,
    ThirtyE = 4,
    ThirtyPlus = 5,
};

// Coupons a year, as ActualActual's frequency code.
enum class Frequency : std::uint8_t {
    Annual = 0,
    SemiAnnual = 1,
    Quarterly = 2,
};

// 0 ActualActual (keeping the frequency), 1 Actual365, 2 Actual360, 3 Thirty360, 4 ThirtyE,
// 5 ThirtyPlus; the frequency is ignored but for code 0. Any other code throws
// "Unknown day count".
std::unique_ptr<DayCount> makeDayCount(std::uint8_t code, std::uint8_t frequency);

inline std::unique_ptr<DayCount> makeDayCount(Basis basis, Frequency frequency) {
    return makeDayCount(static_cast<std::uint8_t>(basis), static_cast<std::uint8_t>(frequency));
}

}  // namespace kelvarn
