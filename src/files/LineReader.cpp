/*
 * Moves position through bytes held in memory and decodes one line from Windows-1252 at each call.
 */
#include "LineReader.h"

#include "codec/Windows1252.h"

#include <utility>

namespace quorvel {

LineReader::LineReader(QByteArray fileBytes) : bytes(std::move(fileBytes)) {}

bool LineReader::AtEnd() const {
    return position >= bytes.size();
}

FileError LineReader::ReadLine(QString& line) {
    if (AtEnd())
        return FileError::InputPastEnd();
    qsizetype end = bytes.indexOf('\n', position);
    // In "a\r\nb" the line ends at 1 and next is 3, so neither CR nor LF reaches the caller.
    const qsizetype next = end < 0 ? bytes.size() : end + 1;
    if (end < 0)
        end = bytes.size();
    else if (end > position && bytes[end - 1] == '\r')
        --end;
    line = FromWindows1252(QByteArrayView(bytes).sliced(position, end - position));
    position = next;
    return {};
}

} // namespace quorvel
