#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvarn {

class HolidayCalendar;
class KVDate;

// A business-day convention: where a date finally lands after a tenor has moved it. The
// conventions hold no state; an object stands only for the choice of rule.
class DateConvention {
public:
    virtual ~DateConvention();
    virtual void adjust(KVDate& date, const HolidayCalendar& holidays) const = 0;

    // Each thread reuses the block of the convention it released last, so that making one for
    // every recalculation costs no trip to the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;
};

// Modified Following: the next business day, unless that falls in a later month; then the last
// business day before the date, so that a deal never rolls out of its month.
class ModFollowing final : public DateConvention {
public:
    void adjust(KVDate& date, const HolidayCalendar& holidays) const override;
};

// The next business day.
class Following final : public DateConvention {
public:
    void adjust(KVDate& date, const HolidayCalendar& holidays) const override;
};

// The previous business day, even when that lies in the month before.
class Preceding final : public DateConvention {
public:
    void adjust(KVDate& date, const HolidayCalendar& holidays) const override;
};

// The latest IMM date on or before the date: the third Wednesday of March, June, September or
// December, the quarterly dates on which the futures exchanges settle. Never moves forward and
// never steps over a holiday: an IMM date in the calendar is an error ("Holiday defined on
// ImmDay"), and the date is then left on that IMM date.
class Imm final : public DateConvention {
public:
    void adjust(KVDate& date, const HolidayCalendar& holidays) const override;

    // The day of the month (15 to 21) of the third Wednesday of month 1 to 12 of the year,
    // which is taken as given (no two-digit year window). Months or years that KVDate cannot
    // hold are refused with its "Invalid date to change to".
    static std::int32_t immDay(std::int32_t month, std::int32_t year);
};

// The earliest IMM date on or after the date: the next quarterly settlement of the futures
// exchanges, which is what a desk means by rolling a date to IMM. Like Imm it never steps over
// a holiday: an IMM date in the calendar is the error "Holiday defined on ImmDay", and the date
// is then left on that IMM date.
class NextImm final : public DateConvention {
public:
    void adjust(KVDate& date, const HolidayCalendar& holidays) const override;
};

// The conventions by name, over their one-byte codes. Every byte value is a valid Convention
// object; the factory refuses those that name no convention.
enum class Convention : std::uint8_t {
    ModFollowing = 0,
    Following = 1,
    Preceding = 2,
    Imm = 3,
    NextImm = 4,
};

// 0 ModFollowing, 1 Following, 2 Preceding, 3 Imm, 4 NextImm; any other code throws
// "Unknown date convention".
std::unique_ptr<DateConvention> makeDateConvention(std::uint8_t code);

inline std::unique_ptr<DateConvention> makeDateConvention(Convention convention) {
    return makeDateConvention(static_cast<std::uint8_t>(convention));
}

}  // namespace kelvarn
