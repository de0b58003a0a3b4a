#pragma once

#include "files/LineReader.h"
#include "files/LineWriter.h"

#include <QByteArray>

// A section reader run over bytes, and a section writer's bytes.

template <typename Read, typename Tables, typename... More>
auto ReadFrom(const QByteArray& bytes, Read read, Tables& tables, const More&... more) {
    quorvel::LineReader in(bytes);
    return read(in, tables, more...);
}

template <typename Write, typename Tables, typename... More>
QByteArray WrittenBy(Write write, const Tables& tables, const More&... more) {
    quorvel::LineWriter out;
    write(out, tables, more...);
    return out.Bytes();
}
