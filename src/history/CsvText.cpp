#include "CsvText.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// A spreadsheet runs a cell that begins so as a formula.
bool StartsAFormula(const QString& text) {
    static const QString kStarts = u"=+-@\t\r"_s;
    return !text.isEmpty() && kStarts.contains(text.front());
}

bool PlainNumber(const QString& text) {
    static const QRegularExpression kNumber(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    return kNumber.match(text).hasMatch();
}

// A name from the chat must never run: a cell that would start a formula
// is shown as text behind an apostrophe (OWASP's advice), a negative score
// stays a number.
QString Inert(const QString& text) {
    return StartsAFormula(text) && !PlainNumber(text) ? u'\'' + text : text;
}

QString Field(const QString& value) {
    const QString text = Inert(value);
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') &&
        !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace

QByteArray CsvBytes(const QList<QStringList>& records) {
    QString text;
    for (const QStringList& record : records) {
        QStringList fields;
        for (const QString& field : record)
            fields << Field(field);
        text += fields.join(u',') + u"\r\n"_s;
    }
    return "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace quorvel
