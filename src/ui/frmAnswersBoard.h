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
struct GameState;

// The answers of the open question in groups, beside the main window: the
// host makes groups one answer ("Same Answer", or a drag of one onto
// another), splits them and chooses the text a group is tallied under.
class frmAnswersBoard : public QWidget {
public:
    frmAnswersBoard(const GameState& state, AnswerBoard& board, QWidget* parent);

    // Shows the game state's board as it stands; what was selected stays so.
    void Refresh();
    // Beside the main window, on the side where the screen has room.
    void PlaceBeside(const QWidget& mainWindow);

private:
    void BuildControls();
    void AddGroup(int index, const BoardGroup& group, const QStringList& looksLike);
    void AddSuggestion(const BoardSuggestion& suggestion);
    QList<int> SelectedGroups() const;
    QTreeWidgetItem* SelectedAnswer() const;
    void ShowCommandStates();
    void SameAnswer(const QList<int>& groups);
    void SplitSelected();
    void KeepSelectedText();

    const GameState& state;
    AnswerBoard& board;
    QTreeWidget* lstGroups = nullptr;
    QTreeWidget* lstSuggestions = nullptr;
    QPushButton* cmdSameAnswer = nullptr;
    QPushButton* cmdSplit = nullptr;
    QPushButton* cmdKeepText = nullptr;
};

} // namespace quorvel
