#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>

namespace quorvel {

// Rows of fields in one text column, for a game's summary that the list of
// games reads in one pass: fields end in a tab, rows in a line feed, and a
// backslash, tab or line feed within a field is written \\, \t, \n.
QString JoinedRows(const QList<QStringList>& rows);

// The rows of such a text in UTF-8, each handed to `row` as its fields'
// bytes: views into the text where a field had no escape.
using SummaryFields = QVarLengthArray<QByteArrayView, 4>;
void ForEachRow(QByteArrayView text, const std::function<void(const SummaryFields&)>& row);

// A PostgreSQL array of text, every element quoted, for unnest($1::text[]).
QString TextArray(const QStringList& items);

// A double as text that reads back as the same double.
QString ExactNumber(double value);

} // namespace quorvel
