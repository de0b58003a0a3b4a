/*
 * Holds a file's whole text and hands it out one line per call, with a single position that moves
 * past each line end.
 */
#include "LineReader.h"

#include "codec/Windows1252.h"

#include <utility>

namespace quorvel {

LineReader::LineReader(const QByteArray& bytes) : text(FromWindows1252(bytes)) {}

LineReader::LineReader(QString fileText) : text(std::move(fileText)) {}

bool LineReader::AtEnd() const {
    return position >= text.size();
}

FileError LineReader::ReadLine(QString& line) {
    if (AtEnd())
        return FileError::InputPastEnd();
    qsizetype end = text.indexOf(u'\n', position);
    // Taken before end steps back over a CR: "a\r\nb" gives "a" and goes on at 3.
    const qsizetype next = end < 0 ? text.size() : end + 1;
    if (end < 0)
        end = text.size();
    else if (end > position && text[end - 1] == u'\r')
        --end;
    line = text.sliced(position, end - position);
    position = next;
    return {};
}

} // namespace quorvel
