#pragma once

// Inside the widget layer only: a date as the user types it into a date field, part by part.

#include <QDate>
#include <QLocale>
#include <QString>
#include <vector>

namespace gui {

// The day, month and year the field shows while the user types. They may name no date for a
// while (31 February, until the month or the year is typed), which a QDate cannot hold.
struct DateDraft {
    int day = 1;
    int month = 1;
    int year = 2000;

    QDate date() const { return QDate(year, month, day); }  // invalid when there is none
};

// The field's text for a draft in a display format of d, M and y runs (quoted text and other
// characters are kept as they are), and where each of its parts stands, in the format's order.
// The part being typed shows the typed text instead of its value.
struct DraftText {
    QString text;
    std::vector<int> start;
    std::vector<int> length;
};
DraftText draftText(const QString& format, const QLocale& locale, const DateDraft& draft,
                    int typedSection, const QString& typed);

// Why the draft names no date from first to last, in words for the status line; empty when it
// names one.
QString whyNoDate(const DateDraft& draft, QDate first, QDate last);

}  // namespace gui
