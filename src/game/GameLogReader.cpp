#include "GameLogReader.h"

#include "LogColumns.h"
#include "LogNumber.h"
#include "codec/Windows1252.h"
#include "files/FileBytes.h"
#include "files/TextRules.h"

#include <limits>
#include <optional>

namespace quorvel {
namespace {

constexpr qsizetype kRowWidth = 80;
constexpr qsizetype kHeaderLines = 6;
constexpr qsizetype kHostLine = 4; // 0-based
constexpr qsizetype kNumberColumn = 9;
constexpr qsizetype kNameLength = kLogAnswerColumn - 1;
constexpr qsizetype kScoreColumn = kLogScoreColumn - 1; // 0-based
constexpr qsizetype kRaffleNumberColumn = 7;
constexpr qsizetype kRaffleWinnerColumn = 11;
constexpr qsizetype kRafflePrizeColumn = 44;
constexpr qsizetype kRaffleTextLength = 30;

// Only CR LF ends a line: a lone CR or LF inside an answer keeps the
// columns of its line.
QList<QStringView> SplitLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype end = text.indexOf(u"\r\n", position);
        if (end < 0)
            end = text.size();
        lines.append(text.sliced(position, end - position));
        position = end + 2;
    }
    return lines;
}

// The characters from a 0-based column on, or nothing when the line is
// shorter.
QStringView From(QStringView line, qsizetype column, qsizetype length = -1) {
    if (column >= line.size())
        return {};
    const QStringView rest = line.sliced(column);
    return length < 0 ? rest : rest.first(qMin(length, rest.size()));
}

qint16 ReadInteger(QStringView text) {
    const double value = qBound<double>(std::numeric_limits<qint16>::min(), ReadLogNumber(text),
                                        std::numeric_limits<qint16>::max());
    return qint16(qRound(value));
}

bool IsRow(QStringView line, QChar ch) {
    return line.size() == kRowWidth && line.count(ch) == kRowWidth;
}

// The first separator row of ch from line from on; lines.size() when none.
qsizetype FindRow(const QList<QStringView>& lines, qsizetype from, QChar ch) {
    for (qsizetype at = from; at < lines.size(); ++at) {
        if (IsRow(lines[at], ch))
            return at;
    }
    return lines.size();
}

LoggedPlayer ReadPlayerLine(QStringView line) {
    return {TrimSpaces(From(line, 0, kNameLength)).toString(),
            float(ReadLogNumber(From(line, kScoreColumn)))};
}

// The block whose first line is lines[at], or none when it is cut off. at
// ends on the block's last line.
std::optional<LoggedQuestion> ReadQuestionBlock(const QList<QStringView>& lines, qsizetype& at) {
    const qsizetype pointerLine = at + 2; // the question text is passed over by position
    if (pointerLine >= lines.size())
        return std::nullopt;
    LoggedQuestion block;
    block.questionNumber = ReadInteger(From(lines[at], kNumberColumn));
    block.questionIndex = ReadInteger(From(lines[pointerLine], kNumberColumn));
    const qsizetype firstPlayer = FindRow(lines, pointerLine + 1, u'+') + 2; // behind the header
    const qsizetype starRow = FindRow(lines, firstPlayer, u'*');
    if (starRow >= lines.size())
        return std::nullopt;
    for (qsizetype line = firstPlayer; line < starRow; ++line)
        block.players.append(ReadPlayerLine(lines[line]));
    at = starRow;
    return block;
}

LoggedRaffle ReadRaffleLine(QStringView line) {
    return {ReadInteger(From(line, kRaffleNumberColumn, 2)),
            TrimSpaces(From(line, kRaffleWinnerColumn, kRaffleTextLength)).toString(),
            From(line, kRafflePrizeColumn, kRaffleTextLength).toString()};
}

void ReadRecords(const QList<QStringView>& lines, GameLogContent& content) {
    for (qsizetype at = kHeaderLines; at < lines.size(); ++at) {
        const QStringView line = lines[at];
        if (line.startsWith(u"Quest")) {
            if (std::optional<LoggedQuestion> block = ReadQuestionBlock(lines, at))
                content.questions.append(std::move(*block));
        } else if (line.startsWith(u"Raffl")) {
            content.raffles.append(ReadRaffleLine(line));
        }
    }
}

} // namespace

FileError ReadGameLog(const QString& path, GameLogContent& content) {
    QByteArray bytes;
    if (const FileError error = ReadFileBytes(path, bytes); error.IsError())
        return error;
    const QString text = FromWindows1252(bytes);
    const QList<QStringView> lines = SplitLines(text);
    if (lines.size() <= kHostLine)
        return FileError::InputPastEnd();
    content = {};
    content.questionFilePath = lines[3].toString();
    content.hostName = From(lines[kHostLine], 5).toString();
    ReadRecords(lines, content);
    return {};
}

} // namespace quorvel
