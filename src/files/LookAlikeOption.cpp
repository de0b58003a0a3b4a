/*
 * Keeps one on/off option in a small file in the program folder. Reading loads the whole file and
 * looks for the key inside its section; a failed load or a missing key gives false. Writing
 * replaces the file with the section header and one line.
 */
#include "LookAlikeOption.h"

#include "FileBytes.h"
#include "FileOperation.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "SectionFormat.h"

#include <QDir>

namespace quorvel {
namespace {

constexpr QStringView kOptionFileName = u"quorvel-answers.ini";
constexpr QStringView kSection = u"[answers]";
constexpr QStringView kKey = u"countlookalikeasone=";

bool ReadOption(LineReader& in) {
    QString line;
    bool inSection = false;
    while (!in.ReadLine(line).IsError()) {
        // Each header sets inSection afresh, so the same key under another section is ignored.
        if (line.startsWith(u'['))
            inSection = BeginsWith(line, kSection);
        bool flag = false;
        // The first value that can be read decides; an unreadable one is passed over and the
        // search goes on.
        if (inSection && BeginsWith(line, kKey) &&
            !ReadTrueFalse(QStringView(line).sliced(kKey.size()), flag).IsError())
            return flag;
    }
    return false;
}

} // namespace

QString LookAlikeOptionPath(const QString& programFolder) {
    return QDir(programFolder).filePath(kOptionFileName.toString());
}

bool ReadLookAlikeOption(const QString& programFolder) {
    QByteArray bytes;
    if (ReadFileBytes(LookAlikeOptionPath(programFolder), bytes).IsError())
        return false;
    LineReader in(bytes);
    return ReadOption(in);
}

FileOutcome WriteLookAlikeOption(bool on, const QString& programFolder) {
    return SaveLines(
        LookAlikeOptionPath(programFolder), kOptionFileName.toString(), [on](LineWriter& out) {
            out.WriteLine(u"[Answers]");
            out.WriteLine(QString(QStringLiteral("CountLookAlikeAsOne=") + TrueFalseText(on)));
        });
}

} // namespace quorvel
