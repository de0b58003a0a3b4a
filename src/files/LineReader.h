#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QString>

namespace quorvel {

// The lines of a whole file, read in order. A line ends at CR LF; a lone LF
// ends one too, since files edited on other systems come that way. A last
// line without a line end is still a line.
class LineReader {
public:
    // Windows-1252 bytes, as the program writes its files.
    explicit LineReader(const QByteArray& bytes);
    // A file's text decoded already.
    explicit LineReader(QString text);

    bool AtEnd() const;

    // Fails with "Input past end of file" once every line has been read.
    FileError ReadLine(QString& line);

private:
    QString text;
    qsizetype position = 0;
};

} // namespace quorvel
