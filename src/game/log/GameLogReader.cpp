#include "GameLogReader.h"

#include "LogColumns.h"
#include "LogNumber.h"
#include "codec/Windows1252.h"
#include "files/FileBytes.h"
#include "files/TextRules.h"
#include "game/model/GameState.h"

#include <cmath>
#include <limits>
#include <optional>

namespace quorvel {
namespace {

constexpr qsizetype kRowWidth = 80;
constexpr qsizetype kHostLine = 4; // 0-based
// The header's last line is empty and so passed over like any other line:
// a kill during Start's write may have left it out, and the first block
// then stands in its place.
constexpr qsizetype kFirstRecordLine = 5; // 0-based
constexpr qsizetype kNumberColumn = 9;
constexpr qsizetype kPointerSignColumn = 8; // read too, so that a negative index shows
constexpr qsizetype kNameLength = kLogAnswerColumn - 1;
constexpr qsizetype kScoreColumn = kLogScoreColumn - 1; // 0-based
constexpr qsizetype kAnswerColumn = kLogAnswerColumn - 1;
constexpr qsizetype kPointsColumn = kLogPointsColumn - 1;
constexpr qsizetype kRaffleNumberColumn = 7;
constexpr qsizetype kRaffleWinnerColumn = 11;
constexpr qsizetype kRafflePrizeColumn = 44;
constexpr qsizetype kRaffleTextLength = 30;
constexpr int kMaxQuestionNumber = std::numeric_limits<qint16>::max() - 1;

struct LogLine {
    QStringView text;
    qsizetype start = 0; // in the log's characters, which are its bytes
    bool ended = false;  // CR LF follows; only a cut-off last line lacks it
};

// Only CR LF ends a line: a lone CR or LF inside an answer keeps the
// columns of its line.
QList<LogLine> SplitLines(QStringView text) {
    QList<LogLine> lines;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype found = text.indexOf(u"\r\n", position);
        const qsizetype end = found < 0 ? text.size() : found;
        lines.append({text.sliced(position, end - position), position, found >= 0});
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

std::optional<qint16> ReadWhole(QStringView text, int lowest, int highest) {
    const std::optional<double> value = ReadLogNumber(text);
    if (!value || *value != std::floor(*value) || *value < lowest || *value > highest)
        return std::nullopt;
    return qint16(*value);
}

std::optional<float> ReadScore(QStringView text) {
    const std::optional<double> value = ReadLogNumber(text);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(*value);
}

bool IsRow(QStringView line, QChar ch) {
    return line.size() == kRowWidth && line.count(ch) == kRowWidth;
}

// The first separator row of ch from line from on; lines.size() when none.
qsizetype FindRow(const QList<LogLine>& lines, qsizetype from, QChar ch) {
    for (qsizetype at = from; at < lines.size(); ++at) {
        if (IsRow(lines[at].text, ch))
            return at;
    }
    return lines.size();
}

std::optional<LoggedPlayer> PlayerWithScore(QStringView name, QStringView scoreLine) {
    const std::optional<float> score = ReadScore(From(scoreLine, kScoreColumn));
    if (!score)
        return std::nullopt;
    const QStringView answer = From(scoreLine, kAnswerColumn, kPointsColumn - kAnswerColumn);
    const QStringView points = From(scoreLine, kPointsColumn, kScoreColumn - kPointsColumn);
    return LoggedPlayer{name.toString(), *score, TrimSpaces(answer).toString(),
                        TrimSpaces(points).toShort()};
}

// "dog - 3": the count stands behind the last " - ".
std::optional<LoggedTally> ReadTallyLine(QStringView line) {
    const qsizetype dash = line.lastIndexOf(u" - ");
    bool read = false;
    const qint16 count = dash < 0 ? 0 : line.sliced(dash + 3).toShort(&read);
    if (!read)
        return std::nullopt;
    return LoggedTally{line.first(dash).toString(), count};
}

// A player line ends with the space behind its total. A name of 40
// characters or more fills a line of its own instead (names never end in a
// space), and the tab rule has carried the rest onto the next line, which
// begins with 39 spaces. line moves past what was read.
std::optional<LoggedPlayer> ReadPlayer(const QList<LogLine>& lines, qsizetype& line,
                                       qsizetype end) {
    const QStringView first = lines[line++].text;
    if (first.endsWith(u' '))
        return PlayerWithScore(TrimSpaces(From(first, 0, kNameLength)), first);
    static const QString continuation(kNameLength, u' ');
    if (first.size() <= kNameLength || line >= end || !lines[line].text.startsWith(continuation))
        return std::nullopt;
    return PlayerWithScore(TrimSpaces(first), lines[line++].text);
}

// The block whose first line is lines[at], or none when it is damaged. at
// ends on the block's row of "*".
std::optional<LoggedQuestion> ReadQuestionBlock(const QList<LogLine>& lines, qsizetype& at) {
    const qsizetype pointerLine = at + 2; // the question text is passed over by position
    if (pointerLine >= lines.size())
        return std::nullopt;
    const std::optional<qint16> number =
        ReadWhole(From(lines[at].text, kNumberColumn), 1, kMaxQuestionNumber);
    const std::optional<qint16> index =
        ReadWhole(From(lines[pointerLine].text, kPointerSignColumn), 1, kMaxQuestions);
    const qsizetype columnHeader = FindRow(lines, pointerLine + 1, u'+') + 1;
    if (!number || !index || columnHeader >= lines.size() ||
        !lines[columnHeader].text.startsWith(u"Player"))
        return std::nullopt;
    const qsizetype starRow = FindRow(lines, columnHeader + 1, u'*');
    if (starRow >= lines.size())
        return std::nullopt;
    LoggedQuestion block{*number, *index, {}, lines[at + 1].text.toString(), {}};
    for (qsizetype line = pointerLine + 1; line + 1 < columnHeader; ++line) {
        if (std::optional<LoggedTally> entry = ReadTallyLine(lines[line].text))
            block.tally.append(std::move(*entry));
    }
    for (qsizetype line = columnHeader + 1; line < starRow;) {
        std::optional<LoggedPlayer> player = ReadPlayer(lines, line, starRow);
        if (!player || block.players.size() == kMaxPlayers)
            return std::nullopt;
        block.players.append(std::move(*player));
    }
    at = starRow;
    return block;
}

std::optional<LoggedRaffle> ReadRaffleLine(QStringView line) {
    const std::optional<qint16> number =
        ReadWhole(From(line, kRaffleNumberColumn, 2), 1, kMaxRafflePrizes);
    if (!number)
        return std::nullopt;
    return LoggedRaffle{*number,
                        TrimSpaces(From(line, kRaffleWinnerColumn, kRaffleTextLength)).toString(),
                        From(line, kRafflePrizeColumn, kRaffleTextLength).toString()};
}

// False when the record at lines[at] is damaged. A block counts once its
// row of "*" is whole; any other line cut off at the end of the log is
// damage, since the next record would be written onto it.
bool ReadRecord(const QList<LogLine>& lines, qsizetype& at, GameLogContent& content) {
    const LogLine& line = lines[at];
    if (line.text.startsWith(u"Quest")) {
        std::optional<LoggedQuestion> block = ReadQuestionBlock(lines, at);
        if (block)
            content.questions.append(std::move(*block));
        return block.has_value();
    }
    if (!line.ended)
        return false;
    if (line.text.startsWith(u"Raffl")) {
        std::optional<LoggedRaffle> raffle = ReadRaffleLine(line.text);
        if (raffle)
            content.raffles.append(std::move(*raffle));
        return raffle.has_value();
    }
    return true;
}

void ReadRecords(const QList<LogLine>& lines, GameLogContent& content) {
    for (qsizetype at = kFirstRecordLine; at < lines.size(); ++at) {
        const qsizetype recordStart = lines[at].start;
        if (!ReadRecord(lines, at, content)) {
            content.damaged = true;
            content.keptLength = recordStart;
            return;
        }
    }
}

// A kill between the CR and the LF of a line end leaves a lone CR behind:
// the line before it is as whole as one whose line end is missing, and the
// CR is no part of the log.
QStringView WithoutTornLineEnd(QStringView text) {
    return text.endsWith(u'\r') ? text.chopped(1) : text;
}

} // namespace

GameLogContent ReadGameLogBytes(const QByteArray& bytes, FileError& error) {
    const QString decoded = FromWindows1252(bytes);
    const QStringView text = WithoutTornLineEnd(decoded);
    const QList<LogLine> lines = SplitLines(text);
    GameLogContent content;
    if (lines.size() <= kHostLine || !lines[kHostLine].ended) {
        error = FileError::InputPastEnd();
        return content;
    }
    error = {};
    content.startLine = lines[2].text.toString();
    content.questionFilePath = lines[3].text.toString();
    content.hostName = From(lines[kHostLine].text, 5).toString();
    content.keptLength = text.size();
    ReadRecords(lines, content);
    return content;
}

bool BeginsAsGameLog(const QByteArray& bytes) {
    static const QByteArray kStars = "****";
    return kStars.startsWith(bytes.left(kStars.size()));
}

FileError ReadGameLog(const QString& path, GameLogContent& content) {
    QByteArray bytes;
    if (const FileError error = ReadFileBytes(path, bytes); error.IsError())
        return error;
    FileError error;
    content = ReadGameLogBytes(bytes, error);
    return error;
}

} // namespace quorvel
