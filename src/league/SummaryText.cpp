/*
 * Writes and undoes the text forms in which lists travel to and from PostgreSQL. JoinedRows packs
 * rows of fields into one text, which ForEachRow in the header splits again, calling Unescaped for
 * a field that held a backslash. The escapes of AppendEscaped and PlainOf must therefore mirror
 * each other.
 */
#include "SummaryText.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

void AppendEscaped(QString& text, QStringView field) {
    for (const QChar c : field) {
        if (c == u'\\')
            text += u"\\\\"_s;
        else if (c == u'\t')
            text += u"\\t"_s;
        else if (c == u'\n')
            text += u"\\n"_s;
        else
            text += c;
    }
}

char PlainOf(char escape) {
    if (escape == 't')
        return '\t';
    if (escape == 'n')
        return '\n';
    return escape;
}

} // namespace

// The row "a", "b" becomes a, tab, b, tab, line feed. The tab after the last field keeps an empty
// one countable.
QString JoinedRows(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        for (const QString& field : row) {
            AppendEscaped(text, field);
            text += u'\t';
        }
        text += u'\n';
    }
    return text;
}

QByteArrayView Unescaped(QByteArrayView field, QList<QByteArray>& plain) {
    QByteArray bytes;
    // The inner ++i consumes the escaped character as well; a lone backslash at the end stays as
    // it is.
    for (qsizetype i = 0; i < field.size(); ++i)
        bytes += field[i] == '\\' && i + 1 < field.size() ? PlainOf(field[++i]) : field[i];
    plain << bytes;
    // The view points into the array just added to `plain`, so it holds only until that list is
    // cleared.
    return plain.last();
}

QString TextArray(const QStringList& items) {
    QString text = u"{"_s;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += u',';
        text += u'"';
        for (const QChar c : items[i]) {
            if (c == u'"' || c == u'\\')
                text += u'\\';
            text += c;
        }
        text += u'"';
    }
    return text + u'}';
}

QString ExactNumber(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace quorvel
