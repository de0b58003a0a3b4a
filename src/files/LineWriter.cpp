/*
 * Gathers the lines as one QString and encodes it only in Bytes.
 */
#include "LineWriter.h"

#include "codec/Windows1252.h"

namespace quorvel {

void LineWriter::WriteLine(QStringView line) {
    text.append(line);
    text.append(u"\r\n");
}

QByteArray LineWriter::Bytes() const {
    return ToWindows1252(text);
}

} // namespace quorvel
