#include "QuestionFile.h"

#include "codec/EditedText.h"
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

LineEnd FindLineEnd(QStringView text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return {i, i + 1};
        if (text[i] == u'\r') {
            const bool pair = i + 1 < text.size() && text[i + 1] == u'\n';
            return {i, pair ? i + 2 : i + 1};
        }
    }
    return {text.size(), text.size()};
}

// The first maxLines lines of the text. CR LF, a lone CR and a lone LF each
// end a line, so files from any editor read the same; the last line may lack
// its end. Every line counts, an empty one too.
QStringList SplitQuestionLines(QStringView text, qsizetype maxLines) {
    QStringList lines;
    qsizetype position = 0;
    while (position < text.size() && lines.size() < maxLines) {
        const LineEnd lineEnd = FindLineEnd(text, position);
        lines.append(text.sliced(position, lineEnd.end - position).toString());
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
    return {{}, SplitQuestionLines(FromEditedText(bytes), kMaxQuestions)};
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
