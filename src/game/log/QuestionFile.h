#pragma once

#include "files/FileError.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorvel {

struct GameState;

struct QuestionFileResult {
    FileError error;
    qint16 count = 0; // lines read
};

// Reads up to 50 lines of the question file into questions 1..n and, when
// it succeeds, sets questionCount to n. Lines end at CR LF, a lone CR or a
// lone LF. The file is UTF-8 or Windows-1252, as FromEditedText tells. Entries above n keep what
// they held. On a failure questionCount is left alone and the error tells what went wrong (an empty
// or missing name is "File not found", a folder "Path/File access error").
QuestionFileResult ReadQuestionFile(GameState& state, const QString& path);

// The same reading without touching the game: the lines, or the error.
struct QuestionLines {
    FileError error;
    QStringList lines;
};
QuestionLines ReadQuestionLines(const QString& path);
// Lines read by ReadQuestionLines into questions 1..n and questionCount.
void StoreQuestions(GameState& state, const QStringList& lines);

} // namespace quorvel
