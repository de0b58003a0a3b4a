#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <utility>

namespace quorvel {

// Rows of fields in one text column, for a game's summary that the list of
// games reads in one pass: fields end in a tab, rows in a line feed, and a
// backslash, tab or line feed within a field is written \\, \t, \n.
QString JoinedRows(const QList<QStringList>& rows);

using SummaryFields = QVarLengthArray<QByteArrayView, 4>;

// A field's bytes without its escapes, kept in `plain`.
QByteArrayView Unescaped(QByteArrayView field, QList<QByteArray>& plain);

// The rows of such a text in UTF-8, each handed to `row` as its fields'
// bytes: views into the text where a field had no escape. A hundred
// thousand games' summaries are read at once, so the call is made here,
// without a function object between.
template <typename Row> void ForEachRow(QByteArrayView text, Row&& row) {
    SummaryFields fields;
    // A field's bytes stay where they are when the list grows.
    QList<QByteArray> unescaped;
    qsizetype start = 0;
    bool escaped = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\\') {
            escaped = true;
            ++at;
        } else if (c == '\t') {
            const QByteArrayView field = text.sliced(start, at - start);
            fields.append(escaped ? Unescaped(field, unescaped) : field);
            start = at + 1;
            escaped = false;
        } else if (c == '\n') {
            row(std::as_const(fields));
            fields.clear();
            unescaped.clear();
            start = at + 1;
        }
    }
}

// A PostgreSQL array of text, every element quoted, for unnest($1::text[]).
QString TextArray(const QStringList& items);

// A double as text that reads back as the same double.
QString ExactNumber(double value);

} // namespace quorvel
