#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <deque>
#include <utility>

// Cuts the bytes that arrive on a connection into lines ended by "\n". Each
// read is searched once and kept as it came; a line of many reads is put
// together once, in storage of its own size, so a frame of megabytes is
// neither searched again on every read nor copied as a buffer grows, and
// nothing keeps its capacity once the line is taken.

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
    void Append(QByteArray bytes) {
        if (!overflowed && !bytes.isEmpty())
            arrived.push_back(std::move(bytes));
    }

    // Takes the next complete line, without its "\n"; false while none is
    // complete, and for good once a line is longer than the maximum.
    bool TakeLine(QByteArray& line) {
        while (!overflowed && !arrived.empty()) {
            const QByteArray& chunk = arrived.front();
            const void* found =
                std::memchr(chunk.constData() + start, '\n', size_t(chunk.size() - start));
            if (found) {
                const qsizetype end = static_cast<const char*>(found) - chunk.constData();
                if (heldSize + end - start > maxLine)
                    return Overflow();
                const qsizetype chunkSize = chunk.size();
                line = Assemble(end);
                start = end + 1;
                if (start == chunkSize)
                    PopFront();
                return true;
            }
            Hold();
            if (heldSize > maxLine)
                return Overflow();
        }
        return false;
    }

    bool Overflowed() const { return overflowed; }
    // Bytes of a line have come, and its end not yet.
    bool HoldsPartOfLine() const { return !held.empty() || !arrived.empty(); }
    qsizetype Capacity() const {
        qsizetype capacity = 0;
        for (const std::deque<QByteArray>* pieces : {&held, &arrived}) {
            for (const QByteArray& piece : *pieces)
                capacity += piece.capacity();
        }
        return capacity;
    }

    void Clear() {
        held.clear();
        arrived.clear();
        heldSize = 0;
        start = 0;
    }

private:
    // The rest of the front chunk belongs to the line in progress.
    void Hold() {
        QByteArray& chunk = arrived.front();
        heldSize += chunk.size() - start;
        held.push_back(start == 0 ? std::move(chunk) : chunk.sliced(start));
        PopFront();
    }

    void PopFront() {
        arrived.pop_front();
        start = 0;
    }

    // The held pieces and the front chunk up to end, copied once into a line
    // of its own size; a line that is a whole chunk is moved instead.
    QByteArray Assemble(qsizetype end) {
        QByteArray& chunk = arrived.front();
        if (held.empty()) {
            if (start == 0 && end + 1 == chunk.size()) {
                QByteArray whole = std::move(chunk);
                whole.truncate(end);
                return whole;
            }
            return chunk.sliced(start, end - start);
        }
        QByteArray line(heldSize + end - start, Qt::Uninitialized);
        char* out = line.data();
        for (const QByteArray& piece : held) {
            std::memcpy(out, piece.constData(), size_t(piece.size()));
            out += piece.size();
        }
        std::memcpy(out, chunk.constData() + start, size_t(end - start));
        held.clear();
        heldSize = 0;
        return line;
    }

    bool Overflow() {
        overflowed = true;
        Clear();
        return false;
    }

    qsizetype maxLine;
    // What came and has not been taken: the pieces of the line in progress,
    // none holding a line end, and the chunks behind them as they arrived.
    std::deque<QByteArray> held;
    std::deque<QByteArray> arrived;
    qsizetype heldSize = 0;
    qsizetype start = 0; // where the front chunk's bytes not yet taken begin
    bool overflowed = false;
};

} // namespace wadapi
