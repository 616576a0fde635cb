#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target into the folder of the target's name, one file
per seed, laid out as the targets read their input (little-endian, front to back)."""

import datetime
import math
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

# Serial day numbers count from Thursday 23 May 1968; Python's dates end with the year 9999, so
# later years are reached through the 400-year cycle of 146097 days.
SERIAL_ZERO = datetime.date(1968, 5, 23).toordinal()


def serial(day, month, year):
    cycles = max(0, (year - 9600) // 400)
    ordinal = datetime.date(year - 400 * cycles, month, day).toordinal()
    return ordinal + 146097 * cycles - SERIAL_ZERO


def i32(*values):
    return struct.pack(f"<{len(values)}i", *values)


def u8(*values):
    return bytes(values)


def write(target, name, data):
    folder = HERE / target
    folder.mkdir(exist_ok=True)
    (folder / name).write_bytes(data)


# fuzz_date_fields: records of day, month, year.
FIELDS = {
    "leap_days": [(29, 2, 2000), (29, 2, 2004), (29, 2, 1900), (29, 2, 2100), (29, 2, 2001),
                  (29, 2, 300), (1, 3, 300), (28, 2, 300), (29, 2, 400), (29, 2, 999996)],
    "month_ends": [(31, 1, 2001), (30, 4, 2000), (31, 4, 2000), (31, 12, 1999), (31, 12, 9999),
                   (1, 1, 10000), (31, 12, 999999), (1, 1, 1000000), (1, 1, 1), (31, 12, 0)],
    "year_window": [(15, 6, 85), (1, 1, 67), (1, 1, 68), (1, 1, 99), (1, 1, 5), (1, 1, 1899),
                    (29, 2, 1899), (1, 1, -1), (29, 2, 0), (1, 1, -1999), (1, 1, -2000),
                    (29, 2, -1700)],
    "refused_fields": [(0, 1, 2000), (32, 1, 2000), (1, 0, 2000), (1, 13, 2000), (-1, 1, 2000),
                       (1000, 1, 2000), (1001, 1, 2000), (1, -1000, 2000), (1, -1001, 2000)],
    "extremes": [(INT32_MIN, INT32_MIN, INT32_MIN), (INT32_MAX, INT32_MAX, INT32_MAX), (0, 0, 0),
                 (1, 1, INT32_MIN), (1, 1, INT32_MAX), (INT32_MAX, 12, 2000)],
}

# fuzz_date_arithmetic: a start serial number, then operations.
def add_days(n): return u8(0) + i32(n)
def add_days_double(x): return u8(1) + struct.pack("<d", x)
def add_days_fraction(whole, fraction): return u8(2) + i32(whole) + u8(fraction)
def add_months(n): return u8(3) + i32(n)
def add_years(n): return u8(4) + i32(n)
FORWARD, BACK = u8(5), u8(6)

ARITHMETIC = {
    "end_of_9999": (serial(31, 12, 9999), [add_days(1), FORWARD, BACK, add_years(-1)]),
    "end_of_span": (serial(31, 12, 999999),
                    [add_days(1), add_months(1), add_years(1), FORWARD, add_days(-1)]),
    "start_of_span": (serial(1, 1, 1), [add_days(-1), add_months(-1), add_years(-1), BACK]),
    "month_ends": (serial(31, 1, 2000),
                   [add_months(1), add_months(1), add_months(-2), add_months(2), add_months(-1),
                    add_months(6), add_months(-12)]),
    "leap_years": (serial(29, 2, 2000),
                   [add_years(1), add_years(-1), add_years(4), add_years(96), add_years(-1700)]),
    "double_counts": (serial(1, 1, 2000),
                      [add_days_double(x) for x in
                       (2.9, -2.9, math.nan, math.inf, -math.inf, 2147483647.9, 2147483648.0,
                        -2147483648.9, -2147483649.0, 1e300, 5e-324, -0.0)] +
                      [add_days_fraction(2, 230), add_days_fraction(-2, 230)]),
    "huge_counts": (serial(1, 1, 2000),
                    [add_days(INT32_MAX), add_days(INT32_MIN), add_months(INT32_MAX),
                     add_months(INT32_MIN), add_years(INT32_MAX), add_years(INT32_MIN),
                     add_years(997999), add_years(-1999)]),
    "early_years": (serial(1, 3, 300),
                    [add_days(-1), add_days(1), add_months(-1), add_months(1), add_years(-299),
                     add_years(299)]),
    "onto_1_march_300": (serial(1, 3, 299),
                         [add_months(12), add_years(1), add_months(11), add_months(1),
                          add_days(28), add_days(1), add_years(-1)]),
    "weekends": (serial(1, 1, 2000), [FORWARD, add_days(-2), BACK, add_days(-11563), FORWARD,
                                      add_days(-2), BACK]),
}

# fuzz_conventions_tenors: start, convention, tenor, then holidays (offset, flags). Flags: low
# four bits a run of 1 to 16 days, 0x10 counted from the start instead of the tenor's date.
MOD_FOLLOWING, FOLLOWING, PRECEDING, IMM = range(4)
T_1D, T_1W, T_1M, T_3M, T_6M, T_4Y, T_30Y, T_F1, T_F4, T_FRA2 = 0, 1, 2, 3, 4, 9, 15, 16, 19, 29
FROM_START = 0x10

def holiday(offset, run=1, flags=0): return struct.pack("<bB", offset, (run - 1) | flags)

CONVENTIONS = {
    "month_end_mod_following": (serial(31, 3, 2000), MOD_FOLLOWING, T_1M, []),
    "month_end_following": (serial(31, 3, 2000), FOLLOWING, T_1M, []),
    "leap_day_preceding": (serial(29, 2, 2000), PRECEDING, T_4Y, []),
    "friday_1d_preceding": (serial(7, 1, 2000), PRECEDING, T_1D, []),
    "month_end_imm": (serial(30, 8, 2000), IMM, T_6M, []),
    "fra_into_leap_day": (serial(31, 12, 1999), FOLLOWING, T_FRA2, []),
    "imm_on_holiday": (serial(10, 5, 2000), IMM, T_F1,
                       [holiday(serial(15, 3, 2000) - serial(10, 5, 2000), flags=FROM_START)]),
    "weekend_holidays": (serial(30, 9, 2000), MOD_FOLLOWING, T_1D,
                         [holiday(-1, flags=FROM_START), holiday(2, flags=FROM_START)]),
    "christmas": (serial(24, 12, 1999), FOLLOWING, T_1W,
                  [holiday(0, flags=FROM_START), holiday(3, flags=FROM_START), holiday(0)]),
    "holiday_run_past_month_end": (serial(22, 11, 1999), MOD_FOLLOWING, T_1W,
                                   [holiday(0, 16), holiday(-3)]),
    "december_roll": (serial(31, 12, 2005), MOD_FOLLOWING, T_30Y, []),
    "end_of_9999": (serial(31, 12, 9999), FOLLOWING, T_1D, []),
    "end_of_span": (serial(31, 12, 999999), MOD_FOLLOWING, T_1D, [holiday(0, flags=FROM_START)]),
    "start_of_span_imm": (serial(10, 1, 1), IMM, T_1D, []),
    "start_of_span_holiday": (serial(1, 1, 1), PRECEDING, T_F4, [holiday(0, 3, FROM_START)]),
    "early_years": (serial(1, 3, 300), MOD_FOLLOWING, T_F4, []),
    "onto_1_march_300": (serial(1, 12, 299), FOLLOWING, T_3M, []),
    "unknown_codes": (serial(1, 1, 2000), 4, 40, []),
    "top_bit_codes": (serial(1, 1, 2000), 255, 255, []),
}

# fuzz_day_counts: code, frequency, then two dates: mode 0 and a serial number, or mode 1 and
# the four raw fields day, month, year, serial.
def valid(day, month, year): return u8(0) + i32(serial(day, month, year))
def raw(day, month, year, serial_number): return u8(1) + i32(day, month, year, serial_number)

DAY_COUNTS = {
    "jan31_to_feb28": (1, 0, valid(31, 1, 1999), valid(28, 2, 1999)),
    "jan31_to_mar1": (2, 1, valid(31, 1, 1999), valid(1, 3, 1999)),
    "jan30_to_mar31": (3, 2, valid(30, 1, 1999), valid(31, 3, 1999)),
    "mar31_to_may31": (4, 200, valid(31, 3, 1999), valid(31, 5, 1999)),
    "leap_day_to_mar31": (5, 0, valid(29, 2, 2000), valid(31, 3, 2000)),
    "dec31_to_dec31": (0, 1, valid(31, 12, 1999), valid(31, 12, 2000)),
    "backwards": (6, 3, valid(31, 5, 1999), valid(30, 4, 1999)),
    "whole_span": (255, 255, valid(1, 1, 1), valid(31, 12, 999999)),
    "whole_span_backwards": (1, 0, valid(31, 12, 999999), valid(1, 1, 1)),
    "raw_extremes": (3, 0, raw(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN),
                     raw(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX)),
    "raw_month_ends": (5, 0, raw(31, 12, 2000, 0), raw(31, 12, 2001, 0)),
}

# fuzz_value_terms: the market (0 EUR, 1 GBP, 2 USD, 3 JPY, 4 CHF, 5 EUR/GBP, 6 GBPUSD, 7 USDJPY,
# 8 CHF/JPY), the trade date as three bytes of days from 1 January 1970 (odd: the end-of-month
# rule), then the term's text.
def trade(year, month, day):
    days = (datetime.date(year, month, day) - datetime.date(1970, 1, 1)).days
    return u8(days & 0xFF, (days >> 8) & 0xFF, (days >> 16) & 0x3F)

VALUE_TERMS = {
    "eur_1m_month_end": (0, trade(2023, 4, 27), "1M"),
    "eur_easter_tn": (0, trade(2024, 3, 28), "T/N"),
    "gbp_christmas_on": (1, trade(2023, 12, 22), "O/N"),
    "eurgbp_sw": (5, trade(2023, 5, 4), "S/W"),
    "gbpusd_broken": (6, trade(2023, 7, 3), "2023-09-30"),
    "usdjpy_fra": (7, trade(2023, 5, 2), "3x6"),
    "chfjpy_years_months": (8, trade(2023, 5, 17), "1y6m"),
    "business_days": (2, trade(2023, 6, 30), "10B"),
    "pair_slashed": (0, trade(1970, 1, 1), "eur/usd"),
    "zero_count": (0, trade(1970, 1, 1), "0M"),
    "huge_count": (0, trade(1970, 1, 1), "99999Y"),
    "signed": (0, trade(1970, 1, 1), "-3M"),
    "near_9999": (3, trade(9999, 12, 28), "30Y"),
    "code": (4, trade(2023, 6, 30), "FRA12"),
}


def main():
    for name, records in FIELDS.items():
        write("fuzz_date_fields", name, b"".join(i32(*r) for r in records))
    for name, (start, operations) in ARITHMETIC.items():
        write("fuzz_date_arithmetic", name, i32(start) + b"".join(operations))
    for name, (start, convention, tenor, holidays) in CONVENTIONS.items():
        write("fuzz_conventions_tenors", name,
              i32(start) + u8(convention, tenor) + b"".join(holidays))
    for name, (code, frequency, start, end) in DAY_COUNTS.items():
        write("fuzz_day_counts", name, u8(code, frequency) + start + end)
    for name, (market, traded, text) in VALUE_TERMS.items():
        write("fuzz_value_terms", name, u8(market) + traded + text.encode())


if __name__ == "__main__":
    main()
