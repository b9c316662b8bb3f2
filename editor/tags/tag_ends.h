// editor/tags/tag_ends.h — where the start tags of a text end, for scans that
// ask about many tags of one text in the order they stand.
//
// Past its name a tag ends at the first ">" outside a quoted value: a value
// in double or single quotes runs to its closing quote, and a value is one
// only right after "=" and the blanks after it, so a quote inside a name or a
// bare value starts nothing. Whether a ">" is inside a value depends on where
// the reading began: in "<META a='<META b>" the first tag is never closed and
// the second is. Asking afresh from every "<" would read a long tag that is
// never closed once for each "<" inside it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet {

// Each tag is read by a machine of five states, and two readings that come to
// the same byte in the same state end in the same place. The readings
// followed so far are kept, at most one per state, at the byte of the last
// question: a question about a later tag first moves them on to it, and a
// reading of its own is followed only until it meets one of them. Asked from
// the front, every byte up to the limit is read a bounded number of times
// however many tags are never closed; a question about an earlier tag than
// the last starts afresh.
class TagEnds {
public:
    // `text` is read up to `limit`, which no tag may pass.
    TagEnds(std::string_view text, std::size_t limit) : text_(text), limit_(limit) {}

    // One past the ">" that ends the tag whose name ends at `from` (from where
    // its attributes are read); npos when it runs on to the limit.
    std::size_t From(std::size_t from);

private:
    // Between attributes or in a name; after "=" and the blanks after it; in a
    // bare value; in a value in double or in single quotes.
    enum class State : std::uint8_t { Between, Equals, Bare, Double, Single, Ended };
    static constexpr std::size_t kStates = 5;  // all but Ended
    static State Next(State state, char c);
    static const std::array<std::array<State, 256>, kStates> kSteps;
    static State Step(State state, char c) {
        return kSteps[static_cast<std::size_t>(state)][static_cast<unsigned char>(c)];
    }

    struct Reading {
        State state;
        std::size_t end;  // where it was found to end, npos for the limit
    };

    // Readings at one byte, each in a state of its own.
    class Readings {
    public:
        bool empty() const { return count_ == 0; }
        void clear() { count_ = 0; }
        const Reading* In(State state) const;
        void Add(Reading reading);
        // The first byte from `from` on, before `to`, that may change one of
        // them: with one reading the bytes that leave its state as it is are
        // passed at once.
        std::size_t Pass(std::string_view text, std::size_t from, std::size_t to) const;
        // Those that end at `c` are dropped, and of two that come to the same
        // state one is kept: from here on they are one reading.
        void Step(char c);

    private:
        std::array<Reading, 5> readings_{};
        std::size_t count_ = 0;
    };

    std::string_view text_;
    std::size_t limit_;
    std::size_t at_ = 0;  // where the kept readings are
    Readings kept_;
};

}  // namespace quillet
