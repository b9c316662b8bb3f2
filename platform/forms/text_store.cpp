#include "platform/forms/text_store.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string.h>

namespace forms {

std::string TextStore::copy(std::size_t pos, std::size_t length) const {
    std::string out;
    // Clamping the length to what is left keeps pos + length from overflowing, so npos may be
    // passed; a pos past the end gives an empty copy.
    const std::size_t end = pos + std::min(length, size() > pos ? size() - pos : 0);
    out.reserve(end > pos ? end - pos : 0);
    while (pos < end) {
        std::string_view run = runFrom(pos);
        run = run.substr(0, end - pos);
        out.append(run);
        pos += run.size();
    }
    return out;
}

std::size_t TextStore::replaceByPieces(std::size_t start, std::size_t length, std::size_t,
                                      const PieceSource& next) {
    // The old range goes first; the pieces then follow one another at `at`, so their order is kept
    // and the old bytes take no room meanwhile.
    replace(start, length, {});
    std::size_t at = start;
    std::string piece;
    while (next(piece)) {
        replace(at, 0, piece);
        at += piece.size();
    }
    return at - start;
}

// A source that throws (memory that ran out on the way) leaves the old text
// in, as one that stops short does.
bool TextStore::loadByPieces(std::size_t sizeHint, const PieceSource& next, const SourceComplete& complete) {
    const std::string kept = copy(0, size());
    try {
        replaceByPieces(0, size(), sizeHint, next);
        if (complete()) return true;
    } catch (...) {
        replace(0, size(), kept);
        throw;
    }
    replace(0, size(), kept);
    return false;
}

char TextStore::at(std::size_t pos) const {
    std::string_view run = runFrom(pos);
    return run.empty() ? '\0' : run.front();
}

bool TextStore::overlaps(std::string_view bytes) const {
    if (bytes.empty()) return false;
    // std::less orders pointers into unrelated memory, for which a plain < gives no specified
    // result.
    const std::less<const char*> before;
    for (std::string_view run : {runFrom(0), runBefore(size())})
        if (!run.empty() && !before(bytes.data() + bytes.size() - 1, run.data()) &&
            before(bytes.data(), run.data() + run.size()))
            return true;
    return false;
}

bool TextStore::matches(std::size_t pos, std::string_view bytes) const {
    // pos is tested first so that size() - pos cannot wrap. Past this line the bytes compared all
    // exist, so no run is empty and the loop ends.
    if (pos > size() || bytes.size() > size() - pos) return false;
    while (!bytes.empty()) {
        std::string_view run = runFrom(pos).substr(0, bytes.size());
        if (run != bytes.substr(0, run.size())) return false;
        bytes.remove_prefix(run.size());
        pos += run.size();
    }
    return true;
}

std::size_t TextStore::find(char c, std::size_t from) const {
    for (std::size_t pos = from; pos < size();) {
        std::string_view run = runFrom(pos);
        if (const void* hit = std::memchr(run.data(), c, run.size()))
            return pos + static_cast<std::size_t>(static_cast<const char*>(hit) - run.data());
        pos += run.size();
    }
    return npos;
}

std::size_t TextStore::findBefore(char c, std::size_t before) const {
    for (std::size_t pos = std::min(before, size()); pos > 0;) {
        std::string_view run = runBefore(pos);
        // The hit is an offset in the run, and the run begins at pos - run.size(), so that is
        // added to get a text position.
        if (const void* hit = ::memrchr(run.data(), c, run.size()))
            return pos - run.size() + static_cast<std::size_t>(static_cast<const char*>(hit) - run.data());
        pos -= run.size();
    }
    return npos;
}

namespace {

// Runs a step that makes room ahead for a size hint, and lets it go where
// the memory is not there: a hint is only a claim (a file that shrank, a
// sparse one), and the text grows as it comes all the same.
template <class Step>
void MakeRoomIfThereIsAny(Step&& step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

}  // namespace

// buffer_ is declared first and so initialised first; the sizes are read from it after the move.
// The gap starts out empty at the end.
GapBuffer::GapBuffer(std::string text) : buffer_(std::move(text)), gapStart_(buffer_.size()), gapEnd_(buffer_.size()) {}

std::string_view GapBuffer::runFrom(std::size_t pos) const {
    if (pos >= size()) return {};
    if (pos < gapStart_) return std::string_view(buffer_).substr(pos, gapStart_ - pos);
    // Skips the gap: with gapStart_ 2 and gapEnd_ 5, text position 3 is byte 6 of the buffer.
    return std::string_view(buffer_).substr(pos + gapLength());
}

std::string_view GapBuffer::runBefore(std::size_t pos) const {
    pos = std::min(pos, size());
    // At the gap itself the run before it must be chosen. The other branch would give an empty run
    // there, and callers that step back by the run's size would never end.
    if (pos <= gapStart_) return std::string_view(buffer_).substr(0, pos);
    return std::string_view(buffer_).substr(gapEnd_, pos - gapStart_);
}

std::string_view GapBuffer::contiguous() const {
    // Closing the gap here means that the next edit in the middle moves the bytes behind it again.
    moveGapTo(size());
    return std::string_view(buffer_).substr(0, gapStart_);
}

void GapBuffer::moveGapTo(std::size_t pos) const {
    if (pos == gapStart_) return;
    char* data = buffer_.data();
    if (pos < gapStart_) {
        const std::size_t moved = gapStart_ - pos;
        // memmove, because source and target overlap when the bytes moved outnumber the gap. With
        // a gap from 2 to 5 and pos 1, byte 1 goes to 4 and the gap becomes 1 to 4.
        std::memmove(data + gapEnd_ - moved, data + pos, moved);
        gapStart_ = pos;
        gapEnd_ -= moved;
    } else {
        const std::size_t moved = pos - gapStart_;
        std::memmove(data + gapStart_, data + gapEnd_, moved);
        gapStart_ += moved;
        gapEnd_ += moved;
    }
}

// A new gap in proportion to the text, so that typing anywhere moves the
// bytes behind the gap only once in many keys.
void GapBuffer::growGap(std::size_t need) {
    const std::size_t text = size();
    // At least 4096 bytes, or an eighth of the text: 80,000 bytes of text get a gap of 10,000.
    const std::size_t gap = std::max({need, text / 8, std::size_t{4096}});
    const std::size_t after = buffer_.size() - gapEnd_;
    std::string grown;
    grown.resize(text + gap);
    std::memcpy(grown.data(), buffer_.data(), gapStart_);
    // Uses the old gapEnd_ to find the tail, so gapEnd_ may change only after this copy.
    std::memcpy(grown.data() + gapStart_ + gap, buffer_.data() + gapEnd_, after);
    buffer_.swap(grown);
    gapEnd_ = gapStart_ + gap;
}

void GapBuffer::replace(std::size_t start, std::size_t length, std::string_view bytes) {
    moveGapTo(start);
    // The room first: memory that runs out then leaves the text as it was.
    if (bytes.size() > gapLength() + length) growGap(bytes.size() - length);
    gapEnd_ += length;  // the replaced bytes join the gap
    if (!bytes.empty()) std::memcpy(buffer_.data() + gapStart_, bytes.data(), bytes.size());
    gapStart_ += bytes.size();
}

// The gap made as large as the expected text once (with room for line ends
// a conversion adds), so that the pieces do not move the buffer as it grows.
std::size_t GapBuffer::replaceByPieces(std::size_t start, std::size_t length, std::size_t sizeHint,
                                       const PieceSource& next) {
    replace(start, length, {});
    const std::size_t room = sizeHint + sizeHint / 16;
    if (room > gapLength()) MakeRoomIfThereIsAny([&] { growGap(room); });
    return TextStore::replaceByPieces(start, 0, sizeHint, next);
}

// The new text grows in a buffer of its own, so that the old one stays as it
// was until the new has come whole; then the old buffer goes, and what is
// left of the new buffer's room is the gap.
bool GapBuffer::loadByPieces(std::size_t sizeHint, const PieceSource& next, const SourceComplete& complete) {
    std::string loaded;
    MakeRoomIfThereIsAny([&] { loaded.reserve(sizeHint + sizeHint / 16 + 4096); });
    std::string piece;
    while (next(piece)) loaded.append(piece);
    if (!complete()) return false;
    const std::size_t text = loaded.size();
    loaded.resize(std::max(loaded.capacity(), text + 4096));
    buffer_.swap(loaded);
    gapStart_ = text;
    gapEnd_ = buffer_.size();
    return true;
}

}  // namespace forms
