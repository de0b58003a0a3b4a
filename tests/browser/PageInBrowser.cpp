/*
 * Drives a page in a headless browser for tests: opens it, waits for its text, collects what went
 * wrong in it and checks its screenshots. Start has to come before Open, because the script that
 * records policy refusals is added for the pages loaded after it. What the page holds is asked for
 * in JavaScript run through chromium.
 */
#include "PageInBrowser.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records what the page's Content-Security-Policy refused.
const QString violationListener = uR"(
    window.violations = [];
    document.addEventListener("securitypolicyviolation",
        (event) => window.violations.push(event.violatedDirective + " " + event.blockedURI));)"_s;

// The visible text, a paragraph's margin showing as no blank line.
const QString visibleText = uR"(document.body.innerText.replace(/\n\n+/g, "\n"))"_s;

} // namespace

QString Quoted(const QString& text) {
    // A JSON document needs an array or object at its root, so the text goes in as the one element
    // of an array and the brackets are cut off again: say "hi" becomes ["say \"hi\""] and then
    // "say \"hi\"".
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact))
        .chopped(1)
        .mid(1);
}

PageInBrowser::PageInBrowser(const QString& profileFolder) : chromium(profileFolder) {}

QString PageInBrowser::Start() {
    const QString failed = chromium.Start();
    if (failed.isEmpty())
        chromium.AddScriptOnLoad(violationListener);
    return failed;
}

QString PageInBrowser::Open(const QUrl& address) {
    const QString failed = chromium.Navigate(address);
    if (!failed.isEmpty())
        return failed;
    // The page counts as connected once its body has lost the class "waiting". If that does not
    // happen, the visible text is added to tell what the page showed instead.
    if (!chromium.WaitUntil(u"!document.body.classList.contains('waiting')"_s))
        return u"the page did not connect: "_s + Text();
    return {};
}

QString PageInBrowser::Text() {
    return chromium.Evaluate(visibleText).toString();
}

bool PageInBrowser::Shows(const QString& text) {
    return TextHolds(u"text.includes("_s + Quoted(text) + u")"_s);
}

bool PageInBrowser::TextHolds(const QString& expression) {
    // The expression becomes the body of a function called with the visible text, which is how it
    // can use the name text. Shows("Round 1") waits for text.includes("Round 1") this way.
    return chromium.WaitUntil(u"((text) => "_s + expression + u")("_s + visibleText + u")"_s);
}

QString PageInBrowser::Failures() {
    QStringList failures = chromium.exceptions + chromium.dialogs + chromium.consoleErrors;
    // The list comes back as one JSON string, "[]" when nothing was refused. A page where the
    // listener did not run has no list and counts as having none.
    const QString violations =
        chromium.Evaluate(u"JSON.stringify(window.violations || [])"_s).toString();
    if (violations != u"[]"_s)
        failures << u"refused by the policy: "_s + violations;
    // Both records are emptied, the browser's and the page's own, so that the next call does not
    // report the same failures again.
    chromium.Forget();
    chromium.Evaluate(u"window.violations = []"_s);
    return failures.join(u'\n');
}

QString PageInBrowser::CheckTransparentOverlay(const QString& screenshotName) {
    QStringList wrong;
    for (const QString& element : {u"documentElement"_s, u"body"_s}) {
        const QString color =
            chromium.Evaluate(u"getComputedStyle(document."_s + element + u").backgroundColor"_s)
                .toString();
        if (color != u"rgba(0, 0, 0, 0)"_s)
            wrong << element + u" is painted "_s + color;
    }
    const QByteArray png = chromium.ScreenshotPng();
    const QImage shot = QImage::fromData(png, "PNG");
    // Comes before the pixel checks, whose places lie inside this size. Data that did not decode
    // ends here too, as 0x0.
    if (shot.size() != QSize(1920, 1080))
        return u"a screenshot of %1x%2"_s.arg(shot.width()).arg(shot.height());
    if (qAlpha(shot.pixel(960, 300)) != 0)
        wrong << u"painted between the panels"_s;
    // Alpha runs from 0 to 255, so a panel that lets a little of the background through still
    // passes.
    if (qAlpha(shot.pixel(1600, 60)) <= 128)
        wrong << u"the scoreboard is not painted"_s;
    if (!KeepScreenshot(screenshotName, png))
        wrong << u"the screenshot was not kept"_s;
    return wrong.join(u'\n');
}

bool PageInBrowser::KeepScreenshot(const QString& name, QByteArray png) {
    if (png.isEmpty())
        png = chromium.ScreenshotPng();
    // Data that is no readable PNG is refused before a file is opened, so it does not overwrite a
    // screenshot kept earlier.
    if (QImage::fromData(png, "PNG").isNull())
        return false;
    const QString folder = QString::fromUtf8(QUORVEL_SCREENSHOTS);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}
