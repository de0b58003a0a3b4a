#pragma once

#include <QString>
#include <QStringView>

namespace quorvel {

// Hands out the chat text line by line, CR LF being the separator, without
// copying what is left: the reader keeps the text and an index into it.
// A collection that starts while another one waits takes the reader over;
// the waiting one then finds the text used up and ends.
class ChatLineReader {
public:
    // Gives up any earlier reading and goes on from index start of text.
    void Begin(QString text, qsizetype start = 0);

    // The characters up to the next CR LF, or all that is left when there
    // is none; an empty line once the text is used up. The view stays valid
    // until the next Begin.
    QStringView Next();
    // Where the first colon stands in the line that Next handed out last;
    // -1 when it holds none.
    qsizetype Colon() const { return colon; }

private:
    QString text;
    qsizetype position = 0;
    qsizetype colon = -1;
};

} // namespace quorvel
