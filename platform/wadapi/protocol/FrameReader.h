#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <utility>

// Cuts the bytes that arrive on a connection into lines ended by "\n". Each
// search starts where the last one stopped, and a long line leaves the
// buffer by a move, so a frame of megabytes is neither searched again on
// every read nor copied, and no buffer keeps its capacity afterwards.

namespace wadapi {

constexpr qsizetype kDefaultMaxFrameBytes = qsizetype(64) * 1024 * 1024;

// WADAPI_MAX_FRAME_BYTES, when it holds a positive number.
inline qsizetype MaxFrameBytes() {
    bool ok = false;
    const qlonglong configured = qEnvironmentVariable("WADAPI_MAX_FRAME_BYTES").toLongLong(&ok);
    return ok && configured > 0 ? qsizetype(configured) : kDefaultMaxFrameBytes;
}

class FrameReader {
public:
    FrameReader() : FrameReader(MaxFrameBytes()) {}
    explicit FrameReader(qsizetype maxLineBytes) : maxLine(maxLineBytes) {}

    // Bytes after a line that outgrew the maximum are not kept.
    void Append(QByteArrayView bytes) {
        if (!overflowed)
            buffer.append(bytes);
    }

    // Takes the next complete line, without its "\n"; false while none is
    // complete, and for good once a line is longer than the maximum.
    bool TakeLine(QByteArray& line) {
        if (overflowed)
            return false;
        const char* begin = buffer.constData();
        const void* found = searched < buffer.size() ? std::memchr(begin + searched, '\n',
                                                                   size_t(buffer.size() - searched))
                                                     : nullptr;
        if (!found) {
            Compact();
            if (buffer.size() > maxLine)
                Overflow();
            return false;
        }
        const qsizetype end = static_cast<const char*>(found) - begin;
        if (end - start > maxLine) {
            Overflow();
            return false;
        }
        if (start == 0 && buffer.size() - end - 1 < end) {
            // The line keeps the storage; the buffer starts afresh with what followed it.
            QByteArray rest = buffer.sliced(end + 1);
            line = std::exchange(buffer, std::move(rest));
            line.truncate(end);
            start = searched = 0;
            return true;
        }
        line = buffer.sliced(start, end - start);
        start = searched = end + 1;
        if (start == buffer.size())
            Clear();
        return true;
    }

    bool Overflowed() const { return overflowed; }
    qsizetype Capacity() const { return buffer.capacity(); }

    void Clear() {
        buffer = QByteArray();
        start = searched = 0;
    }

private:
    // Lines already taken leave the front, so that the buffer holds only
    // the line in progress while it grows.
    void Compact() {
        if (start > 0) {
            buffer.remove(0, start);
            start = 0;
        }
        searched = buffer.size();
    }

    void Overflow() {
        overflowed = true;
        Clear();
    }

    qsizetype maxLine;
    QByteArray buffer;
    qsizetype start = 0;    // where the first line not yet taken begins
    qsizetype searched = 0; // bytes from start on that hold no "\n"
    bool overflowed = false;
};

} // namespace wadapi
