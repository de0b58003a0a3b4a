#pragma once

#include <QString>

namespace quorvel {

enum class Pointer { Default, Hourglass, SizeNESW, SizeNS, SizeNWSE, SizeWE };

// The screen's OK message box and mouse pointer, which the game and every
// window use. The windows implement it; tests record it.
class ScreenUi {
public:
    virtual ~ScreenUi() = default;
    virtual void ShowMessage(const QString& text, const QString& title) = 0;
    virtual void SetPointer(Pointer pointer) = 0;
};

} // namespace quorvel
