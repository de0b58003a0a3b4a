#pragma once

#include "support/HeadlessChromium.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// The players' page in Debian's chromium: what it shows, what went wrong in
// it, and its screenshots kept in the build folder.
class PageInBrowser {
public:
    // The browser's profile lives in profileFolder, which the test owns.
    explicit PageInBrowser(const QString& profileFolder);

    HeadlessChromium chromium;

    // Starts the browser, listening for what the page's policy refuses:
    // empty, or why it failed.
    QString Start();
    // Opens the address and waits until the page holds its feed: empty, or why not.
    QString Open(const QUrl& address);

    // The visible text, one line per line of text (a paragraph's margin
    // shows as no blank line).
    QString Text();
    // Waits until the visible text holds the text.
    bool Shows(const QString& text);
    // Waits until the expression, which may use `text`, the visible text, is true.
    bool TextHolds(const QString& expression);

    // What went wrong in the page since the last call, one a line: its
    // exceptions, dialogs, console errors and what its policy refused.
    // Empty when nothing did.
    QString Failures();

    // The overlay open at 1920x1080 over a transparent background, its
    // scoreboard painted: empty, or what is wrong with its background. Keeps
    // the screenshot under the name.
    QString CheckTransparentOverlay(const QString& screenshotName);

    // Keeps a screenshot of the page, or the one given, under the name.
    bool KeepScreenshot(const QString& name, QByteArray png = {});
};

// The text as a JavaScript string literal.
QString Quoted(const QString& text);
