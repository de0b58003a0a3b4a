/*
 * Keeps the window's width and height as two positive 16-bit numbers in a small file of their own.
 * Reading passes the matching lines of the section to ReadSide and gives a size only when both
 * sides were found and valid. Writing first brings both sides into the range that the reader
 * accepts, so a saved size can be read back.
 */
#include "WindowSizeFile.h"

#include "FileBytes.h"
#include "FileOperation.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "SectionFormat.h"

#include <QDir>

#include <limits>

namespace quorvel {
namespace {

constexpr QStringView kSizeFileName = u"quorvel-window.ini";
constexpr QStringView kSection = u"[window]";
constexpr QStringView kWidthKey = u"width";
constexpr QStringView kHeightKey = u"height";
constexpr int kLargestSide = std::numeric_limits<qint16>::max();

// The value begins after the key and its one separator character.
bool ReadSide(QStringView line, QStringView key, int& side) {
    qint16 value = 0;
    // The length test comes first because sliced must stay within the line: a bare "Width" fails
    // here. "Width= 3495 " leaves " 3495 ", which reads as 3495.
    if (line.size() <= key.size() || ReadNumber(line.sliced(key.size() + 1), value).IsError() ||
        value <= 0)
        return false;
    side = value;
    return true;
}

std::optional<QSize> ReadSize(LineReader& in) {
    QString line;
    bool inSection = false;
    // 0 stands for a side not found yet; ReadSide never stores it, as it takes only values above
    // 0.
    int width = 0;
    int height = 0;
    while (!in.ReadLine(line).IsError()) {
        if (line.startsWith(u'['))
            inSection = BeginsWith(line, kSection);
        else if (inSection && BeginsWith(line, kWidthKey) && !ReadSide(line, kWidthKey, width))
            return std::nullopt;
        else if (inSection && BeginsWith(line, kHeightKey) && !ReadSide(line, kHeightKey, height))
            return std::nullopt;
    }
    if (width == 0 || height == 0)
        return std::nullopt;
    return QSize(width, height);
}

} // namespace

QString WindowSizeFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(kSizeFileName.toString());
}

std::optional<QSize> ReadWindowSize(const QString& programFolder) {
    QByteArray bytes;
    if (ReadFileBytes(WindowSizeFilePath(programFolder), bytes).IsError())
        return std::nullopt;
    LineReader in(bytes);
    return ReadSize(in);
}

FileOutcome WriteWindowSize(QSize twips, const QString& programFolder) {
    // A size of 40000 by -5 becomes 32767 by 1, so the casts to qint16 below lose nothing.
    const QSize kept = twips.boundedTo(QSize(kLargestSide, kLargestSide)).expandedTo(QSize(1, 1));
    return SaveLines(
        WindowSizeFilePath(programFolder), kSizeFileName.toString(), [kept](LineWriter& out) {
            out.WriteLine(u"[Window]");
            out.WriteLine(QString(QStringLiteral("Width=") + NumberText(qint16(kept.width()))));
            out.WriteLine(QString(QStringLiteral("Height=") + NumberText(qint16(kept.height()))));
            out.WriteLine(QString());
        });
}

} // namespace quorvel
