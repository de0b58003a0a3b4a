#pragma once

#include <QString>

namespace quorvel {

enum class Pointer { Default, Hourglass, SizeNESW, SizeNS, SizeNWSE, SizeWE };

// What the file readers and writers need of the screen: an OK message box and
// the mouse pointer. The main window implements it; tests record it.
class FileUi {
public:
    virtual ~FileUi() = default;
    virtual void ShowMessage(const QString& text, const QString& title) = 0;
    virtual void SetPointer(Pointer pointer) = 0;
};

} // namespace quorvel
