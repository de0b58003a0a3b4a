/*
 * Builds the text and title of the message box for a failed file operation. FailureMessageFor
 * picks the layout by task, and two helpers put together the layouts that name the file. Nothing
 * is shown from here.
 */
#include "FileFailureText.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// "Error = 53", the description, then the file.
QString ReadFailureText(const FileError& error, const QString& middle, const QString& fileName) {
    // The file name follows middle directly, so a middle that is not empty must end with its own
    // line break, as the macro file's does.
    return u"Error = "_s + QString::number(error.number) + u"\r\n"_s + error.description +
           u"\r\n"_s + middle + fileName;
}

// The description, the number, then "Error with file " and the file.
QString ProgramErrorText(const FileError& error, const QString& fileName) {
    return error.description + u"\r\n"_s + QString::number(error.number) +
           u"\r\nError with file "_s + fileName;
}

} // namespace

FailureMessage FailureMessageFor(FileTask task, const FileError& error, const QString& fileName) {
    switch (task) {
    case FileTask::ReadMacroFile:
        return {ReadFailureText(error, u"Problem with Macro file.\r\n"_s, fileName),
                u"Problem with Macro File"_s};
    case FileTask::ReadPrizeFile:
        return {ReadFailureText(error, QString(), fileName), u"Problem with Prize File"_s};
    case FileTask::ReadQuestionFile:
        return {QString::number(error.number) + u"\r\n"_s + error.description +
                    u"\r\nProblem with Question file."_s,
                u"Problem with Question File"_s};
    case FileTask::ReadSettings:
        return {ProgramErrorText(error, fileName), u"Program Exiting"_s};
    case FileTask::Write:
        // Leaves the switch for the general message below, which also serves a task value not
        // listed.
        break;
    }
    return {ProgramErrorText(error, fileName), u"Program Error"_s};
}

} // namespace quorvel
