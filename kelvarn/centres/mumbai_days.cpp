// INMU: the days the Mumbai money, foreign exchange and government securities markets do not
// settle: the holidays the Reserve Bank of India lists for its Mumbai regional office ("Holidays
// under the Negotiable Instruments Act", rbi.org.in, Scripts/HolidayMatrixDisplay.aspx). They
// are the public holidays the Government of Maharashtra declares each year under section 25 of
// the Negotiable Instruments Act, 1881, with the banks' closing of their yearly accounts on
// 1 April; on them the Reserve Bank settles no government securities, foreign exchange or
// money market transactions in Mumbai. That one list is the source throughout (the stock
// exchanges' trading holidays are another list, and differ from it).
//
// Only the three national holidays, fixed by date, come from a rule: Republic Day (26 January),
// Independence Day (15 August) and Mahatma Gandhi's birthday (2 October). Every other day
// follows a lunar or religious calendar, or a declaration of its year (elections, a day of
// mourning), and comes from the table below, from 2019, the first year whose list could be read
// whole, to 2026, the last the Bank has published (kMumbaiHorizon); after it only the national
// holidays are holidays, and before 2019 the centre has none.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

constexpr std::int32_t kFirstListYear = 2019;

// The Reserve Bank's Mumbai list, year by year, without the national holidays. The lists name
// no Sunday; a Saturday holiday is written as listed. Days kept at Mumbai and not at the Bank's
// other Maharashtra offices come from its press releases and the exchanges' circulars, as
// noted.
// clang-format off
constexpr std::array<Ymd, 155> kListed = {{
    // 2019
    {2019, 2, 19},   // Chhatrapati Shivaji Maharaj Jayanti
    {2019, 3, 4},    // Mahashivratri
    {2019, 3, 21},   // Holi (second day)
    {2019, 4, 1},    // banks' closing of accounts
    {2019, 4, 6},    // Gudhi Padwa
    {2019, 4, 13},   // Ram Navami
    {2019, 4, 17},   // Mahavir Jayanti
    {2019, 4, 19},   // Good Friday
    {2019, 4, 29},   // Lok Sabha election in Mumbai (NSE circular of 26 March 2019)
    {2019, 5, 1},    // Maharashtra Din
    {2019, 5, 18},   // Buddha Pournima
    {2019, 6, 5},    // Ramzan Id
    {2019, 8, 12},   // Bakri Id
    {2019, 8, 17},   // Parsi New Year
    {2019, 9, 2},    // Ganesh Chaturthi
    {2019, 9, 10},   // Muharram
    {2019, 10, 8},   // Dasara
    {2019, 10, 21},  // Maharashtra Legislative Assembly election
    {2019, 10, 28},  // Diwali (Balipratipada)
    {2019, 11, 12},  // Guru Nanak Jayanti
    {2019, 12, 25},  // Christmas
    // 2020
    {2020, 2, 19},   // Chhatrapati Shivaji Maharaj Jayanti
    {2020, 2, 21},   // Mahashivratri
    {2020, 3, 10},   // Holi (second day)
    {2020, 3, 25},   // Gudhi Padwa
    {2020, 4, 1},    // banks' closing of accounts
    {2020, 4, 2},    // Ram Navami
    {2020, 4, 6},    // Mahavir Jayanti
    {2020, 4, 10},   // Good Friday
    {2020, 4, 14},   // Dr. Babasaheb Ambedkar Jayanti
    {2020, 5, 1},    // Maharashtra Din
    {2020, 5, 7},    // Buddha Pournima
    {2020, 5, 25},   // Ramzan Id
    {2020, 8, 1},    // Bakri Id
    {2020, 8, 22},   // Ganesh Chaturthi
    {2020, 10, 30},  // Id-e-Milad
    {2020, 11, 14},  // Diwali Amavasya (Laxmi Pujan)
    {2020, 11, 16},  // Diwali (Balipratipada)
    {2020, 11, 30},  // Guru Nanak Jayanti
    {2020, 12, 25},  // Christmas
    // 2021
    {2021, 2, 19},   // Chhatrapati Shivaji Maharaj Jayanti
    {2021, 3, 11},   // Mahashivratri
    {2021, 3, 29},   // Holi (second day)
    {2021, 4, 1},    // banks' closing of accounts
    {2021, 4, 2},    // Good Friday
    {2021, 4, 13},   // Gudhi Padwa
    {2021, 4, 14},   // Dr. Babasaheb Ambedkar Jayanti
    {2021, 4, 21},   // Ram Navami
    {2021, 5, 1},    // Maharashtra Din
    {2021, 5, 13},   // Ramzan Id
    {2021, 5, 26},   // Buddha Pournima
    {2021, 7, 21},   // Bakri Id
    {2021, 8, 16},   // Parsi New Year
    {2021, 8, 19},   // Muharram
    {2021, 9, 10},   // Ganesh Chaturthi
    {2021, 10, 15},  // Dasara
    {2021, 10, 19},  // Id-e-Milad
    {2021, 11, 4},   // Diwali Amavasya (Laxmi Pujan)
    {2021, 11, 5},   // Diwali (Balipratipada)
    {2021, 11, 19},  // Guru Nanak Jayanti
    {2021, 12, 25},  // Christmas
    // 2022
    {2022, 2, 7},    // homage to Lata Mangeshkar
    {2022, 2, 19},   // Chhatrapati Shivaji Maharaj Jayanti
    {2022, 3, 1},    // Mahashivratri
    {2022, 3, 18},   // Holi (second day)
    {2022, 4, 1},    // banks' closing of accounts
    {2022, 4, 2},    // Gudi Padwa
    {2022, 4, 14},   // Dr. Babasaheb Ambedkar Jayanti, Mahavir Jayanti
    {2022, 4, 15},   // Good Friday
    {2022, 5, 3},    // Ramzan Id
    {2022, 5, 16},   // Buddha Pournima
    {2022, 8, 9},    // Muharram
    {2022, 8, 16},   // Parsi New Year
    {2022, 8, 31},   // Ganesh Chaturthi
    {2022, 10, 5},   // Dasara
    {2022, 10, 24},  // Diwali Amavasya (Laxmi Pujan)
    {2022, 10, 26},  // Diwali (Balipratipada)
    {2022, 11, 8},   // Guru Nanak Jayanti
    // 2023
    {2023, 2, 18},   // Mahashivratri
    {2023, 3, 7},    // Holi (second day)
    {2023, 3, 22},   // Gudi Padwa
    {2023, 3, 30},   // Ram Navami
    {2023, 4, 1},    // banks' closing of accounts
    {2023, 4, 4},    // Mahavir Jayanti
    {2023, 4, 7},    // Good Friday
    {2023, 4, 14},   // Dr. Babasaheb Ambedkar Jayanti
    {2023, 4, 22},   // Ramzan Id
    {2023, 5, 1},    // Maharashtra Din
    {2023, 5, 5},    // Buddha Pournima
    {2023, 6, 29},   // Bakri Id
    {2023, 7, 29},   // Muharram
    {2023, 8, 16},   // Parsi New Year
    {2023, 9, 19},   // Ganesh Chaturthi
    {2023, 9, 29},   // Id-e-Milad, moved from the 28th by the state for Anant Chaturdashi
    {2023, 10, 24},  // Dasara
    {2023, 11, 14},  // Diwali (Balipratipada)
    {2023, 11, 27},  // Guru Nanak Jayanti
    {2023, 12, 25},  // Christmas
    // 2024
    {2024, 2, 19},   // Chhatrapati Shivaji Maharaj Jayanti
    {2024, 3, 8},    // Mahashivratri
    {2024, 3, 25},   // Holi (second day)
    {2024, 3, 29},   // Good Friday
    {2024, 4, 1},    // banks' closing of accounts
    {2024, 4, 9},    // Gudhi Padwa
    {2024, 4, 11},   // Ramzan Id
    {2024, 4, 17},   // Ram Navami
    {2024, 5, 1},    // Maharashtra Din
    {2024, 5, 20},   // Lok Sabha election in Mumbai (NSE circular of 8 April 2024)
    {2024, 5, 23},   // Buddha Pournima
    {2024, 6, 17},   // Bakri Id
    {2024, 7, 17},   // Muharram
    {2024, 9, 7},    // Ganesh Chaturthi
    {2024, 9, 18},   // Id-e-Milad, moved from the 16th for Mumbai (RBI, 14 September 2024)
    {2024, 10, 12},  // Dasara
    {2024, 11, 1},   // Diwali Amavasya (Laxmi Pujan)
    {2024, 11, 2},   // Diwali (Balipratipada)
    {2024, 11, 15},  // Guru Nanak Jayanti
    {2024, 11, 20},  // Maharashtra Legislative Assembly election
    {2024, 12, 25},  // Christmas
    // 2025
    {2025, 2, 19},   // Chhatrapati Shivaji Maharaj Jayanti
    {2025, 2, 26},   // Mahashivratri
    {2025, 3, 14},   // Holi (second day)
    {2025, 3, 31},   // Ramzan Id
    {2025, 4, 1},    // banks' closing of accounts
    {2025, 4, 10},   // Mahavir Jayanti
    {2025, 4, 14},   // Dr. Babasaheb Ambedkar Jayanti
    {2025, 4, 18},   // Good Friday
    {2025, 5, 1},    // Maharashtra Din
    {2025, 5, 12},   // Buddha Pournima
    {2025, 6, 7},    // Bakri Id
    {2025, 8, 27},   // Ganesh Chaturthi
    {2025, 9, 8},    // Id-e-Milad, moved from the 5th for Mumbai (RBI, September 2025)
    {2025, 10, 21},  // Diwali Amavasya (Laxmi Pujan)
    {2025, 10, 22},  // Diwali (Balipratipada)
    {2025, 11, 5},   // Guru Nanak Jayanti
    {2025, 12, 25},  // Christmas
    // 2026
    {2026, 1, 15},   // elections to the municipal corporations of Maharashtra
    {2026, 2, 19},   // Chhatrapati Shivaji Maharaj Jayanti
    {2026, 3, 3},    // Holi (second day)
    {2026, 3, 19},   // Gudhi Padwa
    {2026, 3, 21},   // Ramzan Id
    {2026, 3, 26},   // Ram Navami
    {2026, 3, 31},   // Mahavir Janmakalyanak
    {2026, 4, 1},    // banks' closing of accounts
    {2026, 4, 3},    // Good Friday
    {2026, 4, 14},   // Dr. Babasaheb Ambedkar Jayanti
    {2026, 5, 1},    // Maharashtra Din, Buddha Pournima
    {2026, 5, 28},   // Bakri Id
    {2026, 6, 26},   // Muharram
    {2026, 8, 26},   // Id-e-Milad
    {2026, 9, 14},   // Ganesh Chaturthi
    {2026, 10, 20},  // Dasara
    {2026, 11, 10},  // Diwali (Balipratipada)
    {2026, 11, 24},  // Guru Nanak Jayanti
    {2026, 12, 25},  // Christmas
}};
// clang-format on

static_assert(kListed.front().year == kFirstListYear);
static_assert(kListed.back().year == kMumbaiHorizon);

}  // namespace

void addMumbaiDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstListYear, kStillInForce)) return;
    days.push_back(serialOf(year, 1, 26));  // Republic Day
    days.push_back(serialOf(year, 8, 15));  // Independence Day
    days.push_back(serialOf(year, 10, 2));  // Mahatma Gandhi Jayanti
    if (year <= kMumbaiHorizon) addOneOffDays(kListed, year, days);
}

}  // namespace kelvarn::centres
