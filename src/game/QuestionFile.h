#pragma once

#include "files/FileError.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorvel {

struct GameState;

// The first maxLines lines of Windows-1252 text. CR LF, a lone CR and a
// lone LF each end a line, so files from any editor read the same; the last
// line may lack its end. Every line counts, an empty one too.
QStringList SplitQuestionLines(QByteArrayView bytes, qsizetype maxLines);

struct QuestionFileResult {
    FileError error;
    qint16 count = 0; // lines read
};

// Reads up to 50 lines of the question file into questions 1..n and, when it succeeds, sets
// questionCount to n. Entries above n keep what they held. On a failure
// questionCount is left alone and the error tells what went wrong (an empty
// or missing name is "File not found", a folder "Path/File access error").
QuestionFileResult ReadQuestionFile(GameState& state, const QString& path);

// The message box of a failed question file: number, description and
// "Problem with Question file.", one to a line.
QString QuestionFileFailureText(const FileError& error);
QString QuestionFileFailureTitle();

} // namespace quorvel
