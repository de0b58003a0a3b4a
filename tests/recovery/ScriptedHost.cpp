// The Quorvel program with a host who plays a scripted game by himself, so
// that a test can kill it at any moment and start it again. It builds the
// same window, game, history and plug-in link as the program's main, over the given
// folder and with fast timers, presses the real buttons and menu items,
// and tells on standard output what the window shows:
//   closed N <tab> status <tab> list    after each Count Down
//   recovered <tab> status <tab> ask caption <tab> list
//   box title <tab> text                for each message box
//   delay N                             the delay level read at start-up
//   done
// where list is "total:name" for each line of the player list, joined by "|".
//
//   quorvel-scripted-host FOLDER ROOM-SOCKET SEED play|recover|resume|delay [LEVEL]
// play: Load, Start and every question; recover: Recover and exit; resume:
// Recover and play on; delay: choose Options > Delay > LEVEL and exit.
// QUORVEL_WRITE_FAULT arms a kill in a write (WriteFault.h).
#include "GameScript.h"
#include "WriteFault.h"
#include "platform/RoomControl.h"
#include "support/FastTicker.h"

#include "game/host/GameHost.h"
#include "game/model/GameState.h"
#include "game/rules/Clock.h"
#include "link/WApi.h"
#include "link/WadapiLibrary.h"
#include "ui/main/frmQuorvel.h"
#include "ui/standings/HistoryWiring.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace quorvel;
using namespace std::chrono_literals;

namespace {

const QString kHost = QStringLiteral("Quiz Master");
const char* const kDelayItems[] = {"mnuZeroItem", "mnuOneItem", "mnuTwoItem", "mnuThreeItem"};

void Tell(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void Fail(const QString& why) {
    Tell(QStringLiteral("error\t") + why);
    std::_Exit(3);
}

// "   3 + Ann" as "3:Ann".
QString Entry(const QString& listLine) {
    const QString line = listLine.trimmed();
    const qsizetype space = line.indexOf(u' ');
    const QString rest = line.mid(space + 1);
    const qsizetype name = rest.indexOf(u' ') + 1;
    return line.left(space) + u':' + rest.mid(name);
}

class ScriptedHost {
public:
    ScriptedHost(const QString& folder, const QString& roomSocket, quint32 seed)
        : script(seed), link(library),
          game(state, window, link,
               GameEnvironment{folder, timer1, secondTimer, clock, [] { return false; }}),
          history(window, game, folder, clock) {
        link.SetCaptureTimeout(5s);
        window.SetFileChooser([folder](const QString&) {
            return QDir(folder).filePath(QStringLiteral("questions.txt"));
        });
        window.Attach(game);
        if (!room.TryConnect(roomSocket, 5000))
            Fail(QStringLiteral("no room at ") + roomSocket);
        boxWatch.setInterval(2);
        QObject::connect(&boxWatch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (exiting && box->button(QMessageBox::Yes))
                return box->button(QMessageBox::Yes)->click();
            Tell(QStringLiteral("box\t") + box->windowTitle() + u'\t' +
                 box->text().replace(u'\n', QStringLiteral("\\n")));
            box->reject();
        });
        boxWatch.start();
    }

    bool Open() {
        if (game.Load() != GameHost::LoadResult::Running)
            return false;
        window.show();
        Tell(QStringLiteral("delay %1").arg(state.delayLevel));
        return true;
    }

    void Play() {
        Click("cmdStart");
        Click("cmdStart");
        PlayFrom(1);
    }

    void Recover() {
        Trigger("mnuRecoverItem");
        Tell(QStringLiteral("recovered\t") + window.Text(TextBox::Text3) + u'\t' +
             Button("cmdAskBtn")->text() + u'\t' + ListEntries());
    }

    void Resume() {
        Recover();
        PlayFrom(state.questionNumber);
    }

    void ChooseDelay(int level) { Trigger(kDelayItems[level]); }

    // The host means it: asked whether to leave the game running, he says Yes.
    void Exit() {
        exiting = true;
        Trigger("mnuExit");
    }

private:
    void PlayFrom(int first) {
        for (int number = first; number <= script.QuestionCount(); ++number) {
            if (number > first)
                Click("cmdNextBtn");
            Click("cmdAskBtn");
            for (const ScriptedEsp& esp : script.EspsOf(number))
                Say(esp);
            Click("cmdCountDown");
            Tell(QStringLiteral("closed %1\t").arg(number) + window.Text(TextBox::Text3) + u'\t' +
                 ListEntries());
        }
        Tell(QStringLiteral("done"));
    }

    void Say(const ScriptedEsp& esp) {
        const QString status = room.Send({{QStringLiteral("command"), QStringLiteral("say")},
                                          {QStringLiteral("speaker"), esp.name},
                                          {QStringLiteral("text"), esp.answer},
                                          {QStringLiteral("to"), kHost}});
        if (status != QLatin1String("0"))
            Fail(QStringLiteral("the room refused an ESP: ") + status);
    }

    QPushButton* Button(const char* name) {
        auto* button = window.findChild<QPushButton*>(QLatin1String(name));
        if (!button)
            Fail(QLatin1String(name));
        return button;
    }

    void Click(const char* name) {
        QPushButton* button = Button(name);
        if (!button->isEnabled())
            Fail(QStringLiteral("disabled: ") + QLatin1String(name));
        button->click();
    }

    void Trigger(const char* name) {
        auto* action = window.findChild<QAction*>(QLatin1String(name));
        if (!action || !action->isEnabled())
            Fail(QStringLiteral("no menu item ") + QLatin1String(name));
        action->trigger();
    }

    QString ListEntries() const {
        QStringList entries;
        const auto* list = window.findChild<QListWidget*>(QStringLiteral("List1"));
        for (int row = 0; row < list->count(); ++row)
            entries << Entry(list->item(row)->text());
        return entries.join(u'|');
    }

    GameScript script;
    GameState state;
    WadapiLibrary library;
    WApi link;
    FastTicker timer1;
    FastTicker secondTimer;
    SystemClock clock;
    frmQuorvel window;
    GameHost game;
    HistoryWiring history;
    RoomControl room;
    QTimer boxWatch;
    bool exiting = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5)
        Fail(QStringLiteral("usage: FOLDER ROOM-SOCKET SEED play|recover|resume|delay [LEVEL]"));
    const QString folder = arguments[1];
    ArmWriteFault(qEnvironmentVariable("QUORVEL_WRITE_FAULT"), folder);
    ScriptedHost host(folder, arguments[2], arguments[3].toUInt());
    const QString mode = arguments[4];
    QTimer::singleShot(0, [&] {
        if (!host.Open())
            Fail(QStringLiteral("the program ended at start-up"));
        if (mode == QLatin1String("play")) {
            host.Play();
        } else if (mode == QLatin1String("resume")) {
            host.Resume();
        } else if (mode == QLatin1String("recover")) {
            host.Recover();
            host.Exit();
        } else if (mode == QLatin1String("delay")) {
            host.ChooseDelay(arguments.value(5).toInt());
            host.Exit();
        }
    });
    return app.exec();
}
