#pragma once

#include "game/rules/AnswerBoard.h"

// The board's group kept under the text; -1 when none is.
inline int GroupOf(const quorvel::AnswerBoard& board, const QString& kept) {
    for (int group = 0; group < board.Groups().size(); ++group) {
        if (board.Groups()[group].kept == kept)
            return group;
    }
    return -1;
}
