#include "WApi.h"

#include "PostedText.h"
#include "codec/Windows1252.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

namespace quorvel {

WApi::WApi(PluginLibrary& pluginLibrary, NameSource nameSource)
    : library(pluginLibrary),
      executableName(nameSource ? std::move(nameSource) : CurrentExecutableName) {}

QString WApi::CurrentExecutableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QByteArray WApi::Plugin() const {
    return ToWindows1252(executableName());
}

bool WApi::Open() {
    return library.InitDDE(Plugin(), this) == 0;
}

void WApi::Close() {
    library.KillDDE();
}

void WApi::Register() {
    library.DapiRegister(Plugin());
}

bool WApi::SendChat(qint16 mode, const QString& target, const QString& line) {
    const QByteArray targetBytes = ToWindows1252(PostedText(target));
    const QByteArray lineBytes = ToWindows1252(PostedText(line));
    const bool posted =
        Retry([&] { library.DapiCommunicate(Plugin(), mode, targetBytes, lineBytes); });
    if (!posted)
        Tell(QStringLiteral("Not posted: ") + line);
    return posted;
}

bool WApi::RequestAllText() {
    const bool asked = Retry([&] { library.DapiGetAllText(Plugin()); });
    if (!asked)
        Tell(QStringLiteral("The chat client did not take the request for the chat text."));
    return asked;
}

// Status -1 gives up at once, empty or 0 is success, and 10 registers again before the next try.
// Registering uses up a try: a client that answers nothing but 10 gets 13 requests and 12
// registrations, 25 in all.
bool WApi::Retry(const std::function<void()>& request) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
        request();
        if (lastStatus == QLatin1String("-1"))
            return false;
        if (lastStatus.isEmpty() || lastStatus == QLatin1String("0"))
            return true;
        if (lastStatus == QLatin1String("10")) {
            if (++tries >= kMaxTries)
                break;
            library.DapiRegister(Plugin());
        }
    }
    return false;
}

std::optional<QString> WApi::CaptureChatText() {
    // Text left from an earlier capture would end the wait at once.
    chatText.clear();
    if (!RequestAllText())
        return std::nullopt;
    // Events must flow while waiting; the timer only makes sure the loop wakes
    // up to look at the clock when nothing else happens.
    QDeadlineTimer deadline(captureTimeout);
    QTimer wake;
    // The shorter of the two, so that a timeout under 50 ms is not overrun by waiting for the next
    // wake-up.
    wake.start(std::min<std::chrono::milliseconds>(captureTimeout, std::chrono::milliseconds(50)));
    while (chatText.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (chatText.isEmpty()) {
        Tell(QStringLiteral("The chat client sent no chat text."));
        return std::nullopt;
    }
    return chatText;
}

void WApi::Tell(const QString& message) const {
    if (failureNotice)
        failureNotice(message);
}

void WApi::StatusCallback(const QByteArray& status) {
    lastStatus = FromWindows1252(status);
}

void WApi::NotifyCallback(const QByteArray&, qint16, const QByteArray&) {}

void WApi::LinkClosed(const QByteArray& why) {
    if (closedNotice)
        closedNotice(FromWindows1252(why));
}

// Each byte becomes one character, so the text is trimmed before it is widened.
void WApi::TextCallback(const QByteArray& text) {
    chatText = FromWindows1252(TrimChatText(text));
}

// With a NUL at index 9, position is 10 and the first 5 bytes stay. Without a NUL position is 0,
// and with one among the first 5 bytes it is at most 5; then only trailing line breaks are cut.
QByteArrayView WApi::TrimChatText(QByteArrayView text) {
    const qsizetype nul = text.indexOf('\0');
    const qsizetype position = nul + 1;
    if (position > 5)
        text.truncate(position - 5);
    while (text.endsWith("\r\n"))
        text.chop(2);
    return text;
}

} // namespace quorvel
