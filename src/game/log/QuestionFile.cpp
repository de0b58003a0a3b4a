#include "QuestionFile.h"

#include "codec/Windows1252.h"
#include "files/FileBytes.h"
#include "game/model/GameState.h"

#include <QStringList>

namespace quorvel {
namespace {

// Where the line starting at from ends, and where the next one begins.
struct LineEnd {
    qsizetype end;
    qsizetype next;
};

LineEnd FindLineEnd(QByteArrayView bytes, qsizetype from) {
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            return {i, i + 1};
        if (bytes[i] == '\r') {
            const bool pair = i + 1 < bytes.size() && bytes[i + 1] == '\n';
            return {i, pair ? i + 2 : i + 1};
        }
    }
    return {bytes.size(), bytes.size()};
}

// The first maxLines lines of Windows-1252 text. CR LF, a lone CR and a lone
// LF each end a line, so files from any editor read the same; the last line
// may lack its end. Every line counts, an empty one too.
QStringList SplitQuestionLines(QByteArrayView bytes, qsizetype maxLines) {
    QStringList lines;
    qsizetype position = 0;
    while (position < bytes.size() && lines.size() < maxLines) {
        const LineEnd lineEnd = FindLineEnd(bytes, position);
        lines.append(FromWindows1252(bytes.sliced(position, lineEnd.end - position)));
        position = lineEnd.next;
    }
    return lines;
}

} // namespace

QuestionLines ReadQuestionLines(const QString& path) {
    if (path.isEmpty())
        return {FileError::FileNotFound(), {}};
    QByteArray bytes;
    if (const FileError error = ReadFileBytes(path, bytes); error.IsError())
        return {error, {}};
    return {{}, SplitQuestionLines(bytes, kMaxQuestions)};
}

void StoreQuestions(GameState& state, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size() && i < kMaxQuestions; ++i)
        state.questions[i + 1] = lines[i];
    state.questionCount = qint16(qMin<qsizetype>(lines.size(), kMaxQuestions));
}

QuestionFileResult ReadQuestionFile(GameState& state, const QString& path) {
    const QuestionLines read = ReadQuestionLines(path);
    if (read.error.IsError())
        return {read.error, 0};
    StoreQuestions(state, read.lines);
    return {{}, state.questionCount};
}

} // namespace quorvel
