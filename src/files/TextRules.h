#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Small text rules that the file readers, the game and the prize lists share.

namespace quorvel {

// Drops spaces, and only spaces, at both ends: a tab or a control character
// in a name stays part of it. Inline, as the collection trims every ESP.
inline QStringView TrimSpaces(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.sliced(start, end - start);
}

// A to Z become a to z; every other character stays as it is. Inline, as
// the collection lowers every sender's name with it.
inline QChar AsciiLower(QChar ch) {
    return (ch >= u'A' && ch <= u'Z') ? QChar(ch.unicode() + (u'a' - u'A')) : ch;
}

// "1st", "2nd", "3rd", "4th" ... "10th": how prize places are named.
QString OrdinalText(int place);

// "1 win", "0 wins", "1.5 points": the number as written, then the word
// for one or for many.
QString CountedText(const QString& number, bool one, const QString& oneWord,
                    const QString& manyWord);
QString CountedText(int count, const QString& oneWord, const QString& manyWord);

} // namespace quorvel
