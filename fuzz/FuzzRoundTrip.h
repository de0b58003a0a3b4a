#pragma once

#include "files/LineWriter.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Whatever a reader made of its input, what the writer then writes must read
// back without a failure and write again the same bytes: a saved file is
// always one that the next start can read.
template <typename Tables, typename Read, typename Write>
void CheckWrittenFileReadsBack(const Tables& state, Read read, Write write) {
    quorvel::LineWriter first;
    write(first, state);
    const QByteArray written = first.Bytes();

    auto back = std::make_unique<Tables>();
    if (read(written, *back).IsError()) {
        std::fputs("written file failed to read back\n", stderr);
        std::abort();
    }
    quorvel::LineWriter second;
    write(second, *back);
    if (second.Bytes() != written) {
        std::fputs("written file changed on a second write\n", stderr);
        std::abort();
    }
}
