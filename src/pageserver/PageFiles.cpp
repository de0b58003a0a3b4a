/*
 * Maps a request path to a built-in resource and its content type through one fixed table, shared
 * by the full list and the lookup. The table lives until the program ends, so callers may keep the
 * span and pointers.
 */
#include "PageFiles.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

constexpr QByteArrayView kHtml = "text/html; charset=utf-8";
constexpr QByteArrayView kCss = "text/css; charset=utf-8";
constexpr QByteArrayView kScript = "text/javascript; charset=utf-8";
constexpr QByteArrayView kPng = "image/png";

const std::array<PageFile, 6>& Table() {
    // The size must follow the entries: a spare slot would be an entry with an empty path.
    static const std::array<PageFile, 6> table = {{
        {"/", QStringLiteral(":/page/index.html"), kHtml},
        {"/overlay", QStringLiteral(":/page/overlay.html"), kHtml},
        {"/page.css", QStringLiteral(":/page/page.css"), kCss},
        {"/overlay.css", QStringLiteral(":/page/overlay.css"), kCss},
        {"/page.js", QStringLiteral(":/page/page.js"), kScript},
        // A PNG under the name browsers ask for; they go by its type.
        {"/favicon.ico", QStringLiteral(":/page/favicon.png"), kPng},
    }};
    return table;
}

} // namespace

std::span<const PageFile> PageFiles() {
    return Table();
}

const PageFile* FindPageFile(QByteArrayView path) {
    const auto& table = Table();
    // The query must be cut off beforehand: "/page.js?v=2" matches no entry.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [path](const PageFile& file) { return file.path == path; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace quorvel
