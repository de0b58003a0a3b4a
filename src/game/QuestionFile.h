#pragma once

#include "files/FileError.h"

#include <QString>
#include <QtGlobal>

namespace quorvel {

struct GameState;

struct QuestionFileResult {
    FileError error;
    qint16 count = 0; // lines read
};

// Reads up to 50 lines of the question file into questions 1..n and, when
// it succeeds, sets questionCount to n. Lines end at CR LF, a lone CR or a
// lone LF. Entries above n keep what they held. On a failure questionCount
// is left alone and the error tells what went wrong (an empty or missing
// name is "File not found", a folder "Path/File access error").
QuestionFileResult ReadQuestionFile(GameState& state, const QString& path);

} // namespace quorvel
