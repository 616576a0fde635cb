"""Calendars as objects: centres and holiday files, their names, refusals, equality, and
pickling with the files' contents, so that a calendar travels whole to another process."""

import pickle

import numpy as np
import pytest

import kelvarn

D = np.datetime64

ICALENDAR = """BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kelvarn tests//EN
BEGIN:VEVENT
UID:closing-2023@example
DTSTART;VALUE=DATE:20230915
DTEND;VALUE=DATE:20230916
SUMMARY:Closing day
END:VEVENT
BEGIN:VEVENT
UID:anniversary@example
DTSTART;VALUE=DATE:20210614
RRULE:FREQ=YEARLY
SUMMARY:Anniversary
END:VEVENT
END:VCALENDAR
"""


@pytest.fixture
def holiday_files(tmp_path):
    listing = tmp_path / "extra.txt"
    listing.write_text("# closing days\n2023-08-01\n\n2023-08-02  \n")
    feed = tmp_path / "feed.ics"
    feed.write_text(ICALENDAR.replace("\n", "\r\n"))
    return listing, feed


NAMES = [
    # (centres, files, name, centres in the library's order)
    (None, [], "none", ()),
    ("none", [], "none", ()),
    ("", [], "none", ()),
    ("gblo+USNY", [], "GBLO+USNY", ("GBLO", "USNY")),
    ("USNY+GBLO", [], "GBLO+USNY", ("GBLO", "USNY")),
    (["chzu", "euta"], [], "EUTA+CHZU", ("EUTA", "CHZU")),
    ("GBLO", ["extra.txt"], "GBLO+extra.txt", ("GBLO",)),
    (None, ["extra.txt", "feed.ics"], "extra.txt+feed.ics", ()),
]


@pytest.mark.parametrize("centres, files, name, codes", NAMES,
                         ids=[f"{r[0]} {r[1]}" for r in NAMES])
def test_a_calendar_is_named_by_its_centres_and_files(holiday_files, centres, files, name, codes):
    folder = holiday_files[0].parent
    calendar = kelvarn.Calendar(centres, files=[folder / file for file in files])
    assert calendar.name == name
    assert calendar.centres == codes
    assert calendar.files == tuple(str(folder / file) for file in files)


def test_holiday_files_add_their_days(holiday_files):
    listing, feed = holiday_files
    calendar = kelvarn.Calendar("GBLO", files=[listing, str(feed)])
    np.testing.assert_array_equal(
        calendar.holidays("2023-06-01", "2024-06-30"),
        np.array(["2023-06-14", "2023-08-01", "2023-08-02", "2023-08-28", "2023-09-15",
                  "2023-12-25", "2023-12-26", "2024-01-01", "2024-03-29", "2024-04-01",
                  "2024-05-06", "2024-05-27", "2024-06-14"], dtype="M8[D]"))
    assert kelvarn.adjust("2023-08-01", "F", calendar).isoformat() == "2023-08-03"
    assert kelvarn.is_business_day(D("2024-06-14"), calendar) is False  # the yearly event


def test_a_day_a_list_marks_open_wins_over_the_centres_and_every_file(tmp_path):
    desk = tmp_path / "desk.txt"
    desk.write_text("2024-12-25 open\n2024-08-01 OPEN\n")
    office = tmp_path / "office.txt"
    office.write_text("2024-08-01\n2024-08-02\n")
    for files in ([desk, office], [office, desk]):
        calendar = kelvarn.Calendar("GBLO", files=files)
        np.testing.assert_array_equal(
            calendar.holidays("2024-08-01", "2024-12-31"),
            np.array(["2024-08-02", "2024-08-26", "2024-12-26"], dtype="M8[D]"))
        assert kelvarn.is_business_day(D("2024-12-25"), pickle.loads(pickle.dumps(calendar))) is True


REFUSALS = [
    # (centres, file's text or None, exception, message)
    ("GBLO+XXXX", None, ValueError, "XXXX"),
    ("GBLO++USNY", None, ValueError, "GBLO++USNY"),
    ("GBLO", "2023-08-01\n2023-02-30\n", ValueError, "bad.txt line 2"),
    ("GBLO", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20230915T100000Z\nEND:VEVENT\n"
             "END:VCALENDAR\n", ValueError, "bad.txt line 2"),
]


@pytest.mark.parametrize("centres, text, exception, message", REFUSALS,
                         ids=[r[0] + (" with a bad file" if r[1] else "") for r in REFUSALS])
def test_a_calendar_that_cannot_be_made_is_refused_with_what_and_where(tmp_path, centres, text,
                                                                      exception, message):
    files = []
    if text is not None:
        files = [tmp_path / "bad.txt"]
        files[0].write_text(text)
    with pytest.raises(exception) as raised:
        kelvarn.Calendar(centres, files=files)
    assert message in str(raised.value)


def test_a_missing_file_is_an_os_error_and_one_name_is_not_a_list(tmp_path):
    with pytest.raises(FileNotFoundError):
        kelvarn.Calendar("GBLO", files=[tmp_path / "missing.txt"])
    with pytest.raises(TypeError, match="a list of files"):
        kelvarn.Calendar("GBLO", files=str(tmp_path / "extra.txt"))


def test_a_pickled_calendar_carries_its_files_contents(holiday_files):
    listing, feed = holiday_files
    calendar = kelvarn.Calendar("GBLO+USNY", files=[listing, feed])
    expected = calendar.holidays("2023-01-01", "2024-12-31")
    listing.unlink()
    feed.unlink()
    copy = pickle.loads(pickle.dumps(calendar))
    assert copy == calendar and hash(copy) == hash(calendar)
    assert (copy.name, copy.centres, copy.files) == (calendar.name, calendar.centres,
                                                      calendar.files)
    np.testing.assert_array_equal(copy.holidays("2023-01-01", "2024-12-31"), expected)
    assert pickle.loads(pickle.dumps(kelvarn.Calendar())) == kelvarn.Calendar("none")


def test_calendars_compare_by_their_centres_and_files(holiday_files):
    listing, _ = holiday_files
    assert kelvarn.Calendar("gblo") == kelvarn.Calendar("GBLO")
    assert kelvarn.Calendar("GBLO") != kelvarn.Calendar("USNY")
    assert kelvarn.Calendar("GBLO") != kelvarn.Calendar("GBLO", files=[listing])
    assert len({kelvarn.Calendar("GBLO+USNY"), kelvarn.Calendar("USNY+GBLO")}) == 1
    assert repr(kelvarn.Calendar("usny+gblo")) == "Calendar('GBLO+USNY')"
    assert repr(kelvarn.Calendar()) == "Calendar('none')"
    assert repr(kelvarn.Calendar("GBLO", files=[listing])) == \
        f"Calendar('GBLO', files=[{str(listing)!r}])"


def test_a_calendar_object_and_its_codes_give_the_same_results():
    dates = D("2020-01-01") + np.arange(0, 2000)
    for codes in ("GBLO+USNY", "JPTO", "none"):
        calendar = kelvarn.Calendar(codes)
        np.testing.assert_array_equal(kelvarn.adjust(dates, "MF", calendar),
                                      kelvarn.adjust(dates, "MF", codes))
        np.testing.assert_array_equal(kelvarn.is_business_day(dates, calendar),
                                      kelvarn.is_business_day(dates, codes))
