/*
 * Reads and writes a small settings file with a serve flag, a port and a network flag. Reading
 * goes from the file's bytes through LineReader to ReadSettings, which hands each line inside the
 * section to ReadLine to be matched by key. One broken value drops the whole result in favour of
 * the defaults. Writing gives SaveLines a function that puts out the header and the three keys.
 */
#include "PageSettingsFile.h"

#include "FileBytes.h"
#include "FileOperation.h"
#include "LineReader.h"
#include "LineWriter.h"
#include "SectionFormat.h"

#include <QDir>

#include <optional>

namespace quorvel {
namespace {

constexpr QStringView kPageFileName = u"quorvel-page.ini";
// The section and the keys stand in lower case because BeginsWith lowers only the line's letters;
// a capital here would never match.
constexpr QStringView kSection = u"[page]";
constexpr QStringView kServeKey = u"serve=";
constexpr QStringView kPortKey = u"port=";
constexpr QStringView kShareKey = u"shareonnetwork=";

bool ReadFlag(QStringView line, QStringView key, bool& flag) {
    return !ReadTrueFalse(line.sliced(key.size()), flag).IsError();
}

bool ReadPort(QStringView line, quint16& port) {
    qint32 value = 0;
    // The range is checked before the cast, so quint16 loses nothing: "Port=80" fails as below
    // 1024.
    if (ReadNumber(line.sliced(kPortKey.size()), kLowestPagePort, 65535, value).IsError())
        return false;
    port = quint16(value);
    return true;
}

// False when a value of the section is broken.
bool ReadLine(QStringView line, PageSettings& settings) {
    if (BeginsWith(line, kServeKey))
        return ReadFlag(line, kServeKey, settings.serve);
    if (BeginsWith(line, kPortKey))
        return ReadPort(line, settings.port);
    if (BeginsWith(line, kShareKey))
        return ReadFlag(line, kShareKey, settings.shareOnNetwork);
    // An unknown key or an empty line is no error and changes nothing.
    return true;
}

std::optional<PageSettings> ReadSettings(LineReader& in) {
    PageSettings settings;
    QString line;
    bool inSection = false;
    while (!in.ReadLine(line).IsError()) {
        // Each header opens or closes the section, so keys under a foreign header are not read.
        if (line.startsWith(u'['))
            inSection = BeginsWith(line, kSection);
        else if (inSection && !ReadLine(line, settings))
            return std::nullopt;
    }
    return settings;
}

} // namespace

QString PageSettingsFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(kPageFileName.toString());
}

PageSettings ReadPageSettings(const QString& programFolder) {
    QByteArray bytes;
    if (ReadFileBytes(PageSettingsFilePath(programFolder), bytes).IsError())
        return {};
    LineReader in(bytes);
    return ReadSettings(in).value_or(PageSettings());
}

FileOutcome WritePageSettings(const PageSettings& settings, const QString& programFolder) {
    return SaveLines(
        PageSettingsFilePath(programFolder), kPageFileName.toString(),
        [&settings](LineWriter& out) {
            out.WriteLine(u"[Page]");
            out.WriteLine(QString(QStringLiteral("Serve=") + TrueFalseText(settings.serve)));
            out.WriteLine(QString(QStringLiteral("Port=") + QString::number(settings.port)));
            out.WriteLine(QString(QStringLiteral("ShareOnNetwork=") +
                                  TrueFalseText(settings.shareOnNetwork)));
        });
}

} // namespace quorvel
