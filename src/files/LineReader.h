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
    explicit LineReader(QByteArray bytes);

    bool AtEnd() const;

    // Fails with "Input past end of file" once every line has been read.
    FileError ReadLine(QString& line);

private:
    QByteArray bytes;
    qsizetype position = 0;
};

} // namespace quorvel
