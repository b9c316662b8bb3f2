// A selection of the document box as the text routines see it: a byte offset
// and a length, wide enough for any document the box can hold.
//
// The routines take the document's bytes and a selection and return the
// selection their caller must set on the box, so that they can work on the
// bytes directly and the box is touched once per call.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace quillet {

struct Selection {
    std::int64_t start = 0;
    std::int64_t length = 0;

    std::int64_t end() const { return start + length; }
    friend bool operator==(const Selection&, const Selection&) = default;
};

// The selection moved inside the text, as the document box itself would clamp it.
inline Selection ClampedTo(std::string_view text, Selection selection) {
    const auto size = static_cast<std::int64_t>(text.size());
    const std::int64_t start = std::clamp<std::int64_t>(selection.start, 0, size);
    return {start, std::clamp<std::int64_t>(selection.length, 0, size - start)};
}

}  // namespace quillet
