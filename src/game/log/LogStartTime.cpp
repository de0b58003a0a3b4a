/*
 * Writes a start time as a line of 12-hour text and parses such a line back into a local time,
 * exact to the minute. Both directions use the default locale's long month names, and reading
 * falls back to those of the C locale.
 */
#include "LogStartTime.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The match is exact, case included; 0 means that no month has this name.
int MonthNamed(QStringView name, const QLocale& locale) {
    for (int month = 1; month <= 12; ++month) {
        if (name == locale.monthName(month, QLocale::LongFormat))
            return month;
    }
    return 0;
}

} // namespace

QString LogStartTimeText(const QDateTime& when) {
    const QLocale locale;
    const QDate date = when.date();
    const int hour = when.time().hour();
    // Hour 0 gives 12am, 12 gives 12pm and 15 gives 3pm.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(hour12) + u':' + u"%1"_s.arg(when.time().minute(), 2, 10, QChar(u'0')) +
           (hour < 12 ? u"am"_s : u"pm"_s) + u", "_s +
           locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + u", "_s +
           locale.monthName(date.month(), QLocale::LongFormat) + u' ' +
           QString::number(date.day()) + u", "_s + QString::number(date.year());
}

// The weekday is passed over: the date names it already.
QDateTime ReadLogStartTime(QStringView line) {
    // The month name may hold spaces, but a weekday name with a comma in it would not match.
    static const QRegularExpression pattern(
        u"^(\\d{1,2}):(\\d{2})(am|pm), [^,]+, (.+) (\\d{1,2}), (\\d{4})$"_s);
    const QRegularExpressionMatch match = pattern.match(line.toString());
    if (!match.hasMatch())
        return {};
    const QStringView monthName = match.capturedView(4);
    int month = MonthNamed(monthName, QLocale());
    if (month == 0)
        month = MonthNamed(monthName, QLocale::c());
    const int hour12 = match.capturedView(1).toInt();
    // 12 counts as 0 before the afternoon's 12 hours are added: 12am gives 0, 12pm gives 12 and
    // 3pm gives 15.
    const int hour = hour12 % 12 + (match.capturedView(3) == u"pm" ? 12 : 0);
    const QDate date(match.capturedView(6).toInt(), month, match.capturedView(5).toInt());
    const QTime time(hour, match.capturedView(2).toInt());
    if (month == 0 || !date.isValid() || !time.isValid() || hour12 < 1 || hour12 > 12)
        return {};
    return QDateTime(date, time);
}

} // namespace quorvel
