#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

// Debian's chromium, headless, driven through its DevTools protocol: one page
// target, its console, exceptions and dialogs recorded. Every wait has a
// deadline and runs the event loop, so servers in the test keep answering.
// The browser ends with this object.
class HeadlessChromium {
public:
    // The profile lives in profileFolder, which the test owns and removes.
    explicit HeadlessChromium(QString profileFolder);
    ~HeadlessChromium();
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    // Starts the browser and opens a page: empty, or why it failed.
    QString Start();
    void Stop();

    // Runs before any script of every document loaded from now on.
    void AddScriptOnLoad(const QString& source);
    // Opens the address and waits for its load event: empty, or why it failed.
    QString Navigate(const QUrl& address);
    // The expression's value (a promise is awaited); undefined when it threw.
    QJsonValue Evaluate(const QString& expression);
    // Polls the expression until it is true or the time is up.
    bool WaitUntil(const QString& expression, int milliseconds = 5000);

    void SetViewport(QSize size);
    void SetColorScheme(const QString& scheme); // "light" or "dark"
    void SetTransparentBackground();
    QByteArray ScreenshotPng();

    // A protocol command on the page; its result, or empty on error or time-out.
    QJsonObject Call(const QString& method, const QJsonObject& params = {});

    // What the page reported since the last Forget().
    QStringList exceptions;
    QStringList consoleErrors; // console.error and the browser's own error entries
    QStringList dialogs;       // alert, confirm, prompt: their messages
    void Forget();

private:
    class Session;
    void OnPageEvent(const QString& method, const QJsonObject& params);
    QString ReadActivePort();

    QString profile;
    QProcess browser;
    std::unique_ptr<Session> browserSession;
    std::unique_ptr<Session> page;
    QString endpoint; // host:port of the DevTools server
    bool loaded = false;
};
