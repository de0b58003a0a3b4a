/*
 * Builds the texts that the game posts or shows, from the welcome to the countdown. Each function
 * works only from its arguments and fixed wording and keeps no state, so posting and pausing are
 * left to the caller.
 */
#include "Announcements.h"

#include "game/model/GameState.h"
#include "game/rules/Version.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString RuleLine(AnswerMode answerMode) {
    if (answerMode == AnswerMode::First)
        return u"Only your FIRST answer will be counted."_s;
    if (answerMode == AnswerMode::Last)
        return u"Your LAST answer will be counted."_s;
    // Any mode besides First and Last ends here, matching AnswerModeOf, which takes unknown codes
    // as Flagged.
    return u"Put an EQUAL SIGN (=) in front of your answer."_s;
}

// Worded unlike QuestionMarker on purpose of the reading: a repeat does not move the place where
// answers start, so those sent since the first asking still count.
QString RepeatHeader(qint16 questionNumber) {
    return u"---  Repeating Number "_s + QString::number(questionNumber) + u"  ---"_s;
}

} // namespace

// Starts with a space because VersionLine puts it straight after the version number.
QString DefaultCreditText() {
    return u" by the Quorvel team"_s;
}

QString DefaultContactAddress() {
    return u"quorvel@example.org"_s;
}

QString WelcomeLine() {
    return u"****   Welcome to Bexmoor Quorvel   ****"_s;
}

QString VersionLine(const QString& creditText) {
    return u"****   Quorvel Version "_s + VersionText() + creditText + u"   ****"_s;
}

QString ContactLine(const QString& contactAddress) {
    return u"****  Inquiries - mailto: "_s + contactAddress + u"  ****"_s;
}

QString HostLine(const QString& hostName) {
    return u"I'm your host, "_s + hostName;
}

QStringList StartLines(const QString& hostName, const QString& creditText,
                       const QString& contactAddress) {
    return {WelcomeLine(), VersionLine(creditText), ContactLine(contactAddress),
            HostLine(hostName)};
}

// BeginAnswerReading searches the chat for this same text, so the posted header and the searched
// marker must both come from here.
QString QuestionMarker(qint16 questionNumber) {
    return u"+++  Question Number "_s + QString::number(questionNumber) + u"  +++"_s;
}

QStringList AskLines(AnswerMode answerMode, bool firstAsking, qint16 questionNumber,
                     const QString& question, const QString& hostName) {
    return {RuleLine(answerMode),
            firstAsking ? QuestionMarker(questionNumber) : RepeatHeader(questionNumber), question,
            u"-o-o-o-o-o-"_s, u"ESP your answer to "_s + hostName};
}

QStringList CountdownLines() {
    return {u"******   CLOSING   ******"_s,
            u"*********   5   *********"_s,
            u"********   4   ********"_s,
            u"*******   3   *******"_s,
            u"******   2   ******"_s,
            u"*****   1   *****"_s,
            u"*************"_s,
            u"*  CLOSED  *"_s,
            u"*************"_s};
}

// For question 4, Closed gives "***Question 4 has been asked.", Recovered puts a space after four
// stars, and BackFromRaffle has neither stars nor full stop.
QString AskedQuestionText(qint16 questionIndex, AskedNote note) {
    const QString asked = u"Question "_s + QString::number(questionIndex) + u" has been asked"_s;
    switch (note) {
    case AskedNote::Closed:
        return u"***"_s + asked + u'.';
    case AskedNote::Recovered:
        return u"**** "_s + asked + u'.';
    case AskedNote::BackFromRaffle:
        break;
    }
    return asked;
}

} // namespace quorvel
