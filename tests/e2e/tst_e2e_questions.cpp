#include "QuietRoomGame.h"
#include "RoomTranscript.h"

#include "ui/main/frmQuorvel.h"

#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kHost = u"Quiz Master"_s;
// The question as the room shows it, whichever editor wrote the file.
const QString kQuestion = u"Caf\u00E9 au lait \u2013 or \u201Ctea\u201D?"_s;

} // namespace

// A question file from any editor, loaded, started and asked against the
// real room.
class tst_E2eQuestions : public QObject, QuietRoomGame {
    Q_OBJECT

    // The room's lines of the host from the welcome line to the Ask block.
    QStringList LoadStartAndAsk(const QByteArray& questions) {
        OpenGame(questions);
        Click("cmdStart");
        Click("cmdStart");
        Click("cmdAskBtn");
        return RoomTranscript(room->Transcript(), kHost).HostLines();
    }

private slots:
    void cleanup() { CloseGame(); }

    void eitherCodingPostsTheSameLines_data() {
        QTest::addColumn<QByteArray>("questions");
        QTest::addColumn<QString>("posted");
        QTest::newRow("UTF-8")
            << "Caf\xC3\xA9 au lait \xE2\x80\x93 or \xE2\x80\x9Ctea\xE2\x80\x9D?\n"_ba << kQuestion;
        QTest::newRow("UTF-8 with a byte order mark")
            << "\xEF\xBB\xBF"
               "Caf\xC3\xA9 au lait \xE2\x80\x93 or \xE2\x80\x9Ctea\xE2\x80\x9D?\r\n"_ba
            << kQuestion;
        // The crossing to the room turns it into '?', as it always has.
        QTest::newRow("UTF-8 beyond Windows-1252")
            << "\xCE\xA9 or \xE2\x82\xAC?\r\n"_ba << u"? or \u20AC?"_s;
    }
    void eitherCodingPostsTheSameLines() {
        QFETCH(QByteArray, questions);
        QFETCH(QString, posted);
        const QStringList earlier = LoadStartAndAsk("Caf\xE9 au lait \x96 or \x93tea\x94?\r\n"_ba);
        QVERIFY(earlier.contains(kQuestion));
        CloseGame();

        const QStringList said = LoadStartAndAsk(questions);
        QStringList expected = earlier;
        expected.replace(expected.indexOf(kQuestion), posted);
        QCOMPARE(said, expected);
    }
};

QTEST_MAIN(tst_E2eQuestions)
#include "tst_e2e_questions.moc"
