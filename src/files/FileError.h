/*
 * Defines the value with which file code reports how an operation went. Number 0 means success, so
 * a function that worked returns a default FileError, written {}. The static functions pair each
 * failure number with its fixed text, and callers test IsError before they go on or pass the error
 * up.
 */
#pragma once

#include <QString>

namespace quorvel {

// The number and description that a failure message shows. The numbers are
// those that hosts know from earlier installs.
struct FileError {
    int number = 0;
    QString description;

    bool IsError() const { return number != 0; }
    // Two errors are equal only when number and description both match.
    friend bool operator==(const FileError&, const FileError&) = default;

    static FileError FileNotFound() { return {53, QStringLiteral("File not found")}; }
    static FileError BadFileName() { return {52, QStringLiteral("Bad file name or number")}; }
    static FileError PathAccess() { return {75, QStringLiteral("Path/File access error")}; }
    static FileError InputPastEnd() { return {62, QStringLiteral("Input past end of file")}; }
    static FileError TypeMismatch() { return {13, QStringLiteral("Type mismatch")}; }
    static FileError Overflow() { return {6, QStringLiteral("Overflow")}; }
    static FileError DeviceIo() { return {57, QStringLiteral("Device I/O error")}; }
    static FileError DiskFull() { return {61, QStringLiteral("Disk full")}; }
    static FileError PathNotFound() { return {76, QStringLiteral("Path not found")}; }
    static FileError InvalidCall() {
        return {5, QStringLiteral("Invalid procedure call or argument")};
    }
    static FileError SubscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
};

} // namespace quorvel
