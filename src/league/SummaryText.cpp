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

char Unescaped(char c) {
    if (c == 't')
        return '\t';
    if (c == 'n')
        return '\n';
    return c;
}

} // namespace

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

// A hundred thousand games' summaries are read at once: a field is its
// bytes in place unless it needs unescaping.
void ForEachRow(QByteArrayView text, const std::function<void(const SummaryFields&)>& row) {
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
            QByteArrayView field = text.sliced(start, at - start);
            if (escaped) {
                QByteArray plain;
                for (qsizetype i = 0; i < field.size(); ++i)
                    plain +=
                        field[i] == '\\' && i + 1 < field.size() ? Unescaped(field[++i]) : field[i];
                unescaped << plain;
                field = unescaped.last();
            }
            fields.append(field);
            start = at + 1;
            escaped = false;
        } else if (c == '\n') {
            row(fields);
            fields.clear();
            unescaped.clear();
            start = at + 1;
        }
    }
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
