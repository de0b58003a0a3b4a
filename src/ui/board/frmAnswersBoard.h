#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorvel {

class AnswerBoard;
struct BoardGroup;
struct BoardSuggestion;
class GameHost;

// The answers of the open question in groups, beside the main window: the
// host makes groups one answer ("Same Answer", or a drag of one onto
// another), splits them and chooses the text a group is tallied under. It
// reads the host's board and hands every command to the host.
class frmAnswersBoard : public QWidget {
public:
    frmAnswersBoard(GameHost& host, QWidget* parent);

    // Shows the host's board as it stands; what was selected stays so.
    void Refresh();
    // The commands as the host takes or refuses them.
    void SetCommandsEnabled(bool enabled);
    // Beside the main window, on the side where the screen has room.
    void PlaceBeside(const QWidget& mainWindow);

private:
    void BuildControls();
    void AddGroup(int index, const BoardGroup& group, const QStringList& looksLike);
    void AddSuggestion(const BoardSuggestion& suggestion);
    void FitGroupColumns();
    QList<int> SelectedGroups() const;
    QTreeWidgetItem* SelectedAnswer() const;
    void ShowCommandStates();
    void SameAnswer(const QList<int>& groups);
    void SplitSelected();
    void KeepSelectedText();

    GameHost& host;
    const AnswerBoard& board;
    bool commandsEnabled = true;
    QTreeWidget* lstGroups = nullptr;
    QTreeWidget* lstSuggestions = nullptr;
    QPushButton* cmdSameAnswer = nullptr;
    QPushButton* cmdSplit = nullptr;
    QPushButton* cmdKeepText = nullptr;
};

} // namespace quorvel
