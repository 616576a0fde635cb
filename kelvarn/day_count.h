#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvarn {

class HolidayCalendar;
class KVDate;

// The bases by name, over their one-byte codes. Every byte value is a valid Basis object; the
// factory refuses those that name no basis.
enum class Basis : std::uint8_t {
    ActualActual = 0,
    Actual365 = 1,
    Actual360 = 2,
    Thirty360 = 3,
    ThirtyE = 4,
    ThirtyPlus = 5,
    ActualActualIsda = 6,
    ActualActualAfb = 7,
    ActualActualIcma = 8,
    Actual365L = 9,
    NoLeap365 = 10,
    Actual364 = 11,
    Actual36525 = 12,
    Actual366 = 13,
    Business252 = 14,
    ThirtyU360 = 15,
    ThirtyEIsda = 16,
};

// Coupons a year, as ActualActual's frequency code.
enum class Frequency : std::uint8_t {
    Annual = 0,
    SemiAnnual = 1,
    Quarterly = 2,
};

// A day-count basis: the days between two dates and the fraction of a year they make. Counts
// are end minus start, never swapped, so an end before the start gives negative values. The
// dates are not validated: the actual-day bases read only `serial`, the 30-day-month bases
// only `day`, `month` and `year`, each field as it stands.
//
// `days` is always a whole number. Under the six first bases but ActualActual, `yearFraction`
// is that count times 1/360 or 1/365 held in long double; rounded to double it equals
// count / 360.0 (count / 365.0) exactly for every 32-bit count. The bases after them give
// count / denominator as the double nearest it, held in long double.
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

// The bases desks use beyond those six. Each is named as the market names it; the actual/actual
// family reads only `serial` (as Gregorian dates), the 30/360 family only the fields.

// ACT/ACT ISDA (ISDA 2006 Definitions, section 4.16(b)): the days of the period in a leap year
// over 366 plus the days in other years over 365; the start counts, the end does not.
class ActualActualIsda final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// ACT/ACT AFB (the French banks' master agreement, as set out in the ISDA memo "EMU and market
// conventions", 1998): whole years counted back from the end date (29 February going back to
// 28 February), plus the days left from the start over 366 when they hold a 29 February, else
// over 365.
class ActualActualAfb final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// ACT/ACT ICMA (ICMA Rule Book, rule 251.1(iii)): the deal cut into regular periods of
// 12 / frequency months from its start (month ends as in addMonths), the last possibly short;
// each period's days over frequency times its regular period's days, summed. A deal of exactly
// one regular period gives 1 / frequency.
class ActualActualIcma final : public DayCount {
public:
    explicit ActualActualIcma(Frequency frequency) : frequency_(frequency) {}
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;

private:
    const Frequency frequency_;
};

// ACT/365L, the ISMA year (ICMA Rule Book, rule 251.1(i)): actual days over 366 when the end
// date lies in a leap year, else over 365; with an annual frequency over 366 when a 29 February
// lies after the start and up to the end, else over 365.
class Actual365L final : public DayCount {
public:
    explicit Actual365L(Frequency frequency) : frequency_(frequency) {}
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;

private:
    const Frequency frequency_;
};

// NL/365, "no leap": actual days less each 29 February after the start and up to the end, over
// 365, so that a leap year counts as long as any other.
class NoLeap365 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// ACT/364: actual days over 364, the year of 52 weeks of some bill markets.
class Actual364 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// ACT/365.25: actual days over the average Julian year.
class Actual36525 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// ACT/366: actual days over 366.
class Actual366 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// BUS/252, Brazil's basis (ANBIMA): the business days of the calendar in force from the start
// (included) to the end (excluded), over 252. The calendar must outlive the object.
class Business252 final : public DayCount {
public:
    explicit Business252(const HolidayCalendar& holidays) : holidays_(&holidays) {}
    explicit Business252(const HolidayCalendar&& holidays) = delete;
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;

private:
    const HolidayCalendar* holidays_;
};

// 30U/360, the US bond rule (SIFMA, Standard Securities Calculation Methods): 30/360 with
// February's month end. A start on the last day of February counts as the 30th, and so does an
// end on the last day of February when the start is one too; then a start on the 31st counts
// as the 30th, and an end on the 31st as the 30th when the start counts as the 30th.
class ThirtyU360 final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// 30E/360 ISDA (ISDA 2006 Definitions, section 4.16(h)): any 31st counts as the 30th, and so
// does the last day of February, except when it is the end date: the calculator's end date is
// the deal's. A date and itself make 0.
class ThirtyEIsda final : public DayCount {
public:
    long double days(const KVDate& start, const KVDate& end) const override;
    long double yearFraction(const KVDate& start, const KVDate& end) const override;
};

// 0 ActualActual (keeping the frequency), 1 Actual365, 2 Actual360, 3 Thirty360, 4 ThirtyE,
// 5 ThirtyPlus, then the codes of Basis from 6 on; the frequency is ignored but for codes 0, 8
// and 9. Business252 counts weekends only. Any other code throws "Unknown day count".
std::unique_ptr<DayCount> makeDayCount(std::uint8_t code, std::uint8_t frequency);

// The same, with the holidays Business252 counts; they must outlive the object.
std::unique_ptr<DayCount> makeDayCount(Basis basis, Frequency frequency,
                                       const HolidayCalendar& holidays);
std::unique_ptr<DayCount> makeDayCount(Basis basis, Frequency frequency,
                                       const HolidayCalendar&& holidays) = delete;

}  // namespace kelvarn
