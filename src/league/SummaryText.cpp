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

QChar Unescaped(QChar c) {
    if (c == u't')
        return u'\t';
    if (c == u'n')
        return u'\n';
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

QList<QStringList> SplitRows(QStringView text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\\' && at + 1 < text.size()) {
            field += Unescaped(text[++at]);
        } else if (c == u'\t') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            rows << row;
            row.clear();
        } else {
            field += c;
        }
    }
    return rows;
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
