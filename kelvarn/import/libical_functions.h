#pragma once

// libical, loaded when the first iCalendar file is read rather than with the program: a program
// that reads no iCalendar file, such as the calculator window most days, neither maps nor
// relocates it. The functions keep libical's names and its declared types.

#include <libical/ical.h>

#include <string_view>

namespace kelvarn::files {

// clang-format off
// The libical functions the iCalendar reader calls.
#define KV_LIBICAL_FUNCTIONS(F)              \
    F(icalcomponent_free)                    \
    F(icalcomponent_get_first_component)     \
    F(icalcomponent_get_next_component)      \
    F(icalcomponent_get_first_property)      \
    F(icalcomponent_get_next_property)       \
    F(icalcomponent_isa)                     \
    F(icalerror_clear_errno)                 \
    F(icalerror_get_error_state)             \
    F(icalerror_set_error_state)             \
    F(icalerror_set_errors_are_fatal)        \
    F(icalparser_new)                        \
    F(icalparser_add_line)                   \
    F(icalparser_get_state)                  \
    F(icalparser_clean)                      \
    F(icalparser_free)                       \
    F(icalproperty_get_dtstart)              \
    F(icalproperty_get_dtend)                \
    F(icalproperty_get_duration)             \
    F(icalproperty_get_exdate)               \
    F(icalproperty_get_rrule)                \
    F(icalproperty_get_status)               \
    F(icalrecur_iterator_new)                \
    F(icalrecur_iterator_next)               \
    F(icalrecur_iterator_free)               \
    F(icalrecurrencetype_day_position)       \
    F(icalrecurrencetype_month_is_leap)      \
    F(icalrecurrencetype_month_month)        \
    F(icaltime_is_null_time)
// clang-format on

struct LibIcal {
#define KV_LIBICAL_MEMBER(name) decltype(&::name) name;
    KV_LIBICAL_FUNCTIONS(KV_LIBICAL_MEMBER)
#undef KV_LIBICAL_MEMBER
};

// The functions, with libical loaded at the first call. Throws KVException naming `source`
// when the library cannot be loaded or lacks one of them; a later call tries again.
const LibIcal& libIcal(std::string_view source);

}  // namespace kelvarn::files
