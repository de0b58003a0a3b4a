/*
 * Runs a Chromium process and steers one page in it over DevTools WebSockets. Start launches the
 * browser, learns its port from a file in the profile folder, opens a browser-wide socket and uses
 * that to create a page with a socket of its own. Page commands then go through Call, while events
 * the page sends on its own go to OnPageEvent, which fills the recorded lists and sets the flag
 * Navigate waits for. Socket messages arrive only while an event loop runs, so the waits for them
 * spin one instead of blocking.
 */
#include "HeadlessChromium.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <functional>

#include <signal.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// All three are milliseconds. callDeadline applies to each wait separately: Navigate may spend 10
// seconds on the command's reply and another 10 on the load event.
const int startDeadline = 30000;
const int callDeadline = 10000;
const int pollPause = 20;

// Runs the event loop until done() holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    // The condition is tested before the deadline, so one that already holds succeeds even with no
    // time left. The deadline is looked at only between tests, so a slow done() can overrun it.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(pollPause);
    }
    return true;
}

QString Joined(const QJsonArray& arguments) {
    QStringList parts;
    for (const QJsonValue& argument : arguments) {
        // Primitives arrive with a value, while objects such as an Error carry a description
        // instead. console.error("n", 3) becomes "n 3"; an argument with neither, such as
        // undefined, adds an empty part.
        const QJsonObject object = argument.toObject();
        parts << (object.contains(u"value"_s) ? object.value(u"value"_s).toVariant().toString()
                                              : object.value(u"description"_s).toString());
    }
    return parts.join(u' ');
}

} // namespace

// One DevTools WebSocket: numbered commands answered by id, and events.
class HeadlessChromium::Session {
public:
    std::function<void(const QString&, const QJsonObject&)> onEvent;

    Session() {
        // A message with an id answers a command and is kept until Call takes it; one without is
        // an event. This connection is made before those in Call, and Qt runs slots in connection
        // order, so a reply is already stored when Call's own slot looks for it.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(u"id"_s))
                replies.insert(message.value(u"id"_s).toInt(), message);
            else if (onEvent)
                onEvent(message.value(u"method"_s).toString(),
                        message.value(u"params"_s).toObject());
        });
    }

    bool Open(const QUrl& address) {
        socket.open(address);
        // Opening is asynchronous, and only success ends the wait early: a refused connection is
        // reported once the full deadline has passed.
        return WaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                       callDeadline);
    }

    int Send(const QString& method, const QJsonObject& params) {
        // Ids start at 1 and are never reused within a session, so a reply that comes after its
        // Call gave up can't be taken for a later one.
        const int id = ++lastId;
        const QJsonObject command{{u"id"_s, id}, {u"method"_s, method}, {u"params"_s, params}};
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(command).toJson()));
        return id;
    }

    // The whole reply ({"result":...} or {"error":...}), empty on time-out.
    QJsonObject Call(const QString& method, const QJsonObject& params) {
        const int id = Send(method, params);
        // A loop of its own returns as soon as the reply is in, without the pause between polls
        // that WaitFor has. Events are still handled meanwhile, so a dialog opened by the very
        // command being awaited can be answered.
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto replied = QObject::connect(&socket, &QWebSocket::textMessageReceived, [&] {
            if (replies.contains(id))
                loop.quit();
        });
        const auto closed =
            QObject::connect(&socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
        deadline.start(callDeadline);
        // On a socket that is already closed, no further disconnected signal would come to end the
        // loop, and the call would sit out its whole deadline.
        if (!replies.contains(id) && socket.state() == QAbstractSocket::ConnectedState)
            loop.exec();
        // The slot holds references to this call's loop and id, so it must be gone before they
        // are.
        QObject::disconnect(replied);
        QObject::disconnect(closed);
        return replies.take(id);
    }

    void Close() { socket.close(); }

private:
    QWebSocket socket;
    QHash<int, QJsonObject> replies;
    int lastId = 0;
};

HeadlessChromium::HeadlessChromium(QString profileFolder) : profile(std::move(profileFolder)) {}

HeadlessChromium::~HeadlessChromium() {
    Stop();
}

QString HeadlessChromium::Start() {
    // A group of its own, so that a browser that will not close is ended
    // with every process it started.
    browser.setChildProcessModifier([] { ::setpgid(0, 0); });
    // Its own logging (D-Bus and the like) is noise; why it failed is told
    // through the protocol.
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    browser.start(u"/usr/bin/chromium"_s,
                  {u"--headless=new"_s, u"--no-sandbox"_s, u"--disable-gpu"_s, u"--no-first-run"_s,
                   u"--no-default-browser-check"_s, u"--disable-background-networking"_s,
                   u"--disable-component-update"_s, u"--disable-sync"_s, u"--disable-extensions"_s,
                   u"--mute-audio"_s, u"--hide-scrollbars"_s, u"--remote-debugging-port=0"_s,
                   u"--user-data-dir="_s + profile, u"about:blank"_s});
    if (!browser.waitForStarted())
        return u"chromium did not start: "_s + browser.errorString();
    const QString browserPath = ReadActivePort();
    if (browserPath.isEmpty())
        return u"chromium wrote no DevToolsActivePort"_s;

    // This session stays open after the page exists, because Stop asks the browser to close
    // through it.
    browserSession = std::make_unique<Session>();
    if (!browserSession->Open(QUrl(u"ws://"_s + endpoint + browserPath)))
        return u"the browser's DevTools endpoint did not answer"_s;
    const QJsonObject target =
        browserSession->Call(u"Target.createTarget"_s, {{u"url"_s, u"about:blank"_s}});
    const QString targetId = target.value(u"result"_s).toObject().value(u"targetId"_s).toString();
    if (targetId.isEmpty())
        return u"no page target: "_s + QString::fromUtf8(QJsonDocument(target).toJson());

    page = std::make_unique<Session>();
    // Set before the socket opens and the domains are enabled, so that no early event is dropped.
    page->onEvent = [this](const QString& method, const QJsonObject& params) {
        OnPageEvent(method, params);
    };
    if (!page->Open(QUrl(u"ws://"_s + endpoint + u"/devtools/page/"_s + targetId)))
        return u"the page's DevTools endpoint did not answer"_s;
    // Events of a domain are sent only once it is enabled: Page brings loads and dialogs, Runtime
    // exceptions and console calls, Log the browser's own entries.
    for (const QString& domain : {u"Page"_s, u"Runtime"_s, u"Log"_s})
        if (page->Call(domain + u".enable"_s, {}).contains(u"error"_s))
            return domain + u".enable failed"_s;
    return {};
}

QString HeadlessChromium::ReadActivePort() {
    QStringList lines;
    WaitFor(
        [&] {
            // The file may be missing or half written at first, so it is read afresh on each poll
            // until it has two lines. A browser that has exited ends the wait early.
            QFile file(QDir(profile).filePath(u"DevToolsActivePort"_s));
            if (file.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
            return lines.size() >= 2 || browser.state() == QProcess::NotRunning;
        },
        startDeadline);
    if (lines.size() < 2)
        return {};
    endpoint = u"127.0.0.1:"_s + lines.at(0).trimmed();
    return lines.at(1).trimmed();
}

void HeadlessChromium::Stop() {
    if (browser.state() == QProcess::NotRunning)
        return;
    if (browserSession)
        browserSession->Send(u"Browser.close"_s, {});
    // The negative process id in the kill addresses the whole group. That works because Start made
    // the browser the leader of its own group, whose id equals its process id.
    if (!browser.waitForFinished(5000)) {
        ::kill(-static_cast<pid_t>(browser.processId()), SIGKILL);
        browser.waitForFinished(5000);
    }
    page.reset();
    browserSession.reset();
}

void HeadlessChromium::OnPageEvent(const QString& method, const QJsonObject& params) {
    if (method == u"Page.loadEventFired") {
        loaded = true;
    } else if (method == u"Runtime.exceptionThrown") {
        const QJsonObject details = params.value(u"exceptionDetails"_s).toObject();
        const QString description =
            details.value(u"exception"_s).toObject().value(u"description"_s).toString();
        // A thrown Error has a description with its stack; a thrown string has none, so the
        // general text is recorded instead.
        exceptions << (description.isEmpty() ? details.value(u"text"_s).toString() : description);
    } else if (method == u"Runtime.consoleAPICalled") {
        if (params.value(u"type"_s).toString() == u"error")
            consoleErrors << Joined(params.value(u"args"_s).toArray());
    } else if (method == u"Log.entryAdded") {
        const QJsonObject entry = params.value(u"entry"_s).toObject();
        if (entry.value(u"level"_s).toString() == u"error")
            consoleErrors << QString(entry.value(u"text"_s).toString() + u' ' +
                                     entry.value(u"url"_s).toString())
                                 .trimmed();
    } else if (method == u"Page.javascriptDialogOpening") {
        // The answer goes out with Send because this runs inside the socket's message signal,
        // often while an outer Call is waiting. Accepting makes confirm() return true.
        dialogs << params.value(u"message"_s).toString();
        // A dialog blocks the page until it is answered.
        page->Send(u"Page.handleJavaScriptDialog"_s, {{u"accept"_s, true}});
    }
}

void HeadlessChromium::Forget() {
    exceptions.clear();
    consoleErrors.clear();
    dialogs.clear();
}

QJsonObject HeadlessChromium::Call(const QString& method, const QJsonObject& params) {
    if (!page)
        return {};
    // An error, a time-out and a command whose result is simply empty all look the same here, so
    // callers can test for emptiness only where success returns some field.
    return page->Call(method, params).value(u"result"_s).toObject();
}

void HeadlessChromium::AddScriptOnLoad(const QString& source) {
    Call(u"Page.addScriptToEvaluateOnNewDocument"_s, {{u"source"_s, source}});
}

QString HeadlessChromium::Navigate(const QUrl& address) {
    // Cleared before the command is sent, since the load event may arrive while Call still waits
    // for the reply. The address must lead to a new document: a jump to a fragment of the current
    // one fires no load event.
    loaded = false;
    const QJsonObject result =
        Call(u"Page.navigate"_s, {{u"url"_s, address.toString(QUrl::FullyEncoded)}});
    if (result.isEmpty())
        return u"Page.navigate failed"_s;
    if (result.contains(u"errorText"_s))
        return result.value(u"errorText"_s).toString();
    return WaitFor([this] { return loaded; }, callDeadline) ? QString()
                                                            : u"the page did not load"_s;
}

QJsonValue HeadlessChromium::Evaluate(const QString& expression) {
    const QJsonObject result = Call(
        u"Runtime.evaluate"_s,
        {{u"expression"_s, expression}, {u"returnByValue"_s, true}, {u"awaitPromise"_s, true}});
    if (result.isEmpty() || result.contains(u"exceptionDetails"_s))
        return QJsonValue(QJsonValue::Undefined);
    // An expression that yields undefined has no value field, so its result can't be told from one
    // that threw.
    return result.value(u"result"_s).toObject().value(u"value"_s);
}

bool HeadlessChromium::WaitUntil(const QString& expression, int milliseconds) {
    // Only a JSON true counts: 1 or "x" converts to false, so the expression must yield a real
    // boolean.
    return WaitFor([&] { return Evaluate(expression).toBool(); }, milliseconds);
}

void HeadlessChromium::SetViewport(QSize size) {
    // With a scale factor of 1, a CSS pixel is one image pixel: an 800 by 600 viewport gives an
    // 800 by 600 screenshot.
    Call(u"Emulation.setDeviceMetricsOverride"_s, {{u"width"_s, size.width()},
                                                   {u"height"_s, size.height()},
                                                   {u"deviceScaleFactor"_s, 1},
                                                   {u"mobile"_s, false}});
}

void HeadlessChromium::SetColorScheme(const QString& scheme) {
    const QJsonObject feature{{u"name"_s, u"prefers-color-scheme"_s}, {u"value"_s, scheme}};
    Call(u"Emulation.setEmulatedMedia"_s, {{u"features"_s, QJsonArray{feature}}});
}

void HeadlessChromium::SetTransparentBackground() {
    // Zero alpha shows only where the page paints no background of its own.
    const QJsonObject clear{{u"r"_s, 0}, {u"g"_s, 0}, {u"b"_s, 0}, {u"a"_s, 0}};
    Call(u"Emulation.setDefaultBackgroundColorOverride"_s, {{u"color"_s, clear}});
}

QByteArray HeadlessChromium::ScreenshotPng() {
    const QJsonObject result = Call(u"Page.captureScreenshot"_s, {{u"format"_s, u"png"_s}});
    // A failed capture has no data and gives an empty array.
    return QByteArray::fromBase64(result.value(u"data"_s).toString().toLatin1());
}
