#pragma once

#include "MainView.h"

#include <QtGlobal>

#include <functional>

namespace quorvel {

class HostDesk;
enum class AnswerMode : qint16;

enum class LoadResult { Running, EndProgram };

// The unload step in stages, each named for what it is about to do, so that
// the window can show its progress.
enum class UnloadStage { ClosingLink, WritingSettings, Done };
using UnloadProgress = std::function<void(UnloadStage)>;

// The run of the program around the game: the load and unload steps, the
// Options menu, the About window and the editors of the Edit menu.
class SessionCommands {
public:
    explicit SessionCommands(HostDesk& desk);

    LoadResult Load();
    // The buttons, the status line and the seconds as the load step leaves them.
    void ShowStartupPanel();
    // Whether the program may end now: during a game that is not finished
    // the host is asked first.
    bool MayExit();
    // Once a run; not after a load that ended the program.
    void Unload(const UnloadProgress& progress);

    void DelayItemClick(qint16 level);
    void ModeItemClick(AnswerMode mode);
    void StayOnTopClick();
    void LookAlikeClick();
    void AboutClick();
    void OpenEditor(Editor editor);

private:
    bool InitGameState();
    void SetStartupButtons();
    void ShowDelayMarks();
    void ShowModeMarks();
    void PlaceWindow();
    void ShowStayOnTop();
    void LoadLookAlikeOption();

    HostDesk& desk;
    bool unloaded = false;
};

} // namespace quorvel
