#pragma once

#include <QLabel>

namespace quorvel {

// A label that wraps its text and stands as tall as the text needs at its
// width, and never lower than its least number of lines, so no line of it is
// cut. It asks for no width of its own: the narrow panel gives it what it has.
// Its height comes from the width it has now, not from the width a layout
// asks about, because the status bar lays out no height for a width.
class WrappedLine : public QLabel {
public:
    explicit WrappedLine(int leastLines, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int leastLines;
};

} // namespace quorvel
