#include "StatusBox.h"

#include <cstdio>

namespace wadapi {

void ShowStatusBox(const QString& message) {
    std::fprintf(stderr, "wadapi: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace wadapi
