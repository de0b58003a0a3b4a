#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvel {

// The design measures in twips; the screen has 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect Px(QRect twips) {
    return QRect(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
}

constexpr QSize Px(QSize twips) {
    return QSize(Px(twips.width()), Px(twips.height()));
}

constexpr QPoint Twips(QPoint pixels) {
    return pixels * kTwipsPerPixel;
}

constexpr QSize Twips(QSize pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace quorvel
