#include "gui/detail/date_draft.h"

namespace gui {

namespace {

QString padded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

// The text of one d, M or y run of the given length.
QString partText(QChar letter, qsizetype count, const QLocale& locale, const DateDraft& draft) {
    const int width = count >= 2 ? 2 : 1;
    if (letter == u'd') return padded(draft.day, width);
    if (letter == u'y')
        return count == 2 ? padded(draft.year % 100, 2) : QString::number(draft.year);
    if (count >= 3)
        return locale.monthName(draft.month,
                                count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    return padded(draft.month, width);
}

// Messages are in English, whatever the regional settings: the status line's language.
QString englishDate(int day, int month, int year) {
    return QStringLiteral("%1 %2 %3").arg(day).arg(QLocale::c().monthName(month)).arg(year);
}

}  // namespace

DraftText draftText(const QString& format, const QLocale& locale, const DateDraft& draft,
                    int typedSection, const QString& typed) {
    DraftText shown;
    for (qsizetype i = 0; i < format.size();) {
        const QChar letter = format[i];
        if (letter == u'\'') {  // quoted text; two quotes stand for one
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            shown.text += stop == i + 1 ? QStringLiteral("'") : format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (letter != u'd' && letter != u'M' && letter != u'y') {
            shown.text += letter;
            ++i;
            continue;
        }
        qsizetype count = 0;
        while (i + count < format.size() && format[i + count] == letter) ++count;
        const bool isTyped = static_cast<int>(shown.start.size()) == typedSection;
        const QString text = isTyped ? typed : partText(letter, count, locale, draft);
        shown.start.push_back(static_cast<int>(shown.text.size()));
        shown.length.push_back(static_cast<int>(text.size()));
        shown.text += text;
        i += count;
    }
    return shown;
}

QString whyNoDate(const DateDraft& draft, QDate first, QDate last) {
    const QDate date = draft.date();
    if (date.isValid() && date >= first && date <= last) return {};
    if (draft.month < 1 || draft.month > 12)
        return QStringLiteral("There is no month %1").arg(draft.month);
    if (draft.year < first.year() || draft.year > last.year())
        return QStringLiteral("Dates run from %1 to %2")
            .arg(englishDate(first.day(), first.month(), first.year()),
                 englishDate(last.day(), last.month(), last.year()));
    const int length = QDate(draft.year, draft.month, 1).daysInMonth();
    return QStringLiteral("There is no %1: %2 %3 has %4 days")
        .arg(englishDate(draft.day, draft.month, draft.year), QLocale::c().monthName(draft.month),
             QString::number(draft.year), QString::number(length));
}

}  // namespace gui
