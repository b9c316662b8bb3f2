/*
 * Finds where start tags end by stepping a small state machine through a table built from Next.
 * From brings the readings left by earlier questions up to the new offset, then follows a fresh
 * one until it ends, hits the limit or falls in with a kept one and takes over its end. Each
 * answer is kept for later questions.
 */
#include "editor/tags/tag_ends.h"

namespace quillet {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

TagEnds::State TagEnds::Next(State state, char c) {
    switch (state) {
    case State::Between: return c == '>' ? State::Ended : c == '=' ? State::Equals : State::Between;
    case State::Equals:
        if (IsBlank(c)) return State::Equals;
        if (c == '"') return State::Double;
        if (c == '\'') return State::Single;
        return c == '>' ? State::Ended : State::Bare;
    case State::Bare:
        if (IsBlank(c)) return State::Between;
        return c == '>' ? State::Ended : State::Bare;
    case State::Double: return c == '"' ? State::Between : State::Double;
    case State::Single: return c == '\'' ? State::Between : State::Single;
    case State::Ended: break;
    }
    // kSteps has no row for Ended, so a reading must be dropped or left as soon as it gets here.
    return State::Ended;
}

// Every state by every byte, looked up at each step.
const std::array<std::array<TagEnds::State, 256>, TagEnds::kStates> TagEnds::kSteps = [] {
    std::array<std::array<State, 256>, kStates> steps{};
    for (std::size_t state = 0; state < kStates; ++state) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            steps[state][byte] = Next(static_cast<State>(state), static_cast<char>(byte));
        }
    }
    return steps;
}();

const TagEnds::Reading* TagEnds::Readings::In(State state) const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (readings_[i].state == state) return &readings_[i];
    }
    return nullptr;
}

void TagEnds::Readings::Add(Reading reading) {
    // One entry per state, and never one for Ended, keeps the count within the five slots.
    if (!In(reading.state)) readings_[count_++] = reading;
}

std::size_t TagEnds::Readings::Pass(std::string_view text, std::size_t from, std::size_t to) const {
    if (count_ != 1) return from;
    const State state = readings_[0].state;
    while (from < to && TagEnds::Step(state, text[from]) == state) ++from;
    return from;
}

void TagEnds::Readings::Step(char c) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const State next = TagEnds::Step(readings_[i].state, c);
        if (next == State::Ended) continue;
        bool twin = false;
        for (std::size_t j = 0; j < kept; ++j) twin = twin || readings_[j].state == next;
        // kept never exceeds i, so packing in place overwrites no reading still to be stepped.
        if (!twin) readings_[kept++] = {next, readings_[i].end};
    }
    count_ = kept;
}

std::size_t TagEnds::From(std::size_t from) {
    // Readings cannot be run backwards, so an earlier offset discards them.
    if (from < at_) {
        kept_.clear();
        at_ = from;
    }
    while (at_ < from && !kept_.empty()) {
        at_ = kept_.Pass(text_, at_, from);
        if (at_ < from) kept_.Step(text_[at_++]);
    }
    at_ = from;
    if (const Reading* same = kept_.In(State::Between)) return same->end;
    // A copy runs ahead; kept_ has to stay at `from`, where at_ says it is.
    Readings others = kept_;
    State state = State::Between;
    std::size_t pos = from;
    for (;;) {
        // Alone, the reading passes the bytes that leave its state as it is.
        if (others.empty()) {
            while (pos < limit_ && Step(state, text_[pos]) == state) ++pos;
        }
        if (pos >= limit_) {
            kept_.Add({State::Between, npos});
            return npos;
        }
        state = Step(state, text_[pos]);
        if (state == State::Ended) break;
        // Both sides must have taken the same byte before their states are compared.
        others.Step(text_[pos]);
        ++pos;
        if (const Reading* same = others.In(state)) {
            kept_.Add({State::Between, same->end});
            return same->end;
        }
    }
    // In "<META a='<META b>", From(5) finds no end and keeps npos. From(14) moves that reading
    // into Single, so the fresh one in Between meets nothing, ends at the ">" at 16 and gives 17.
    kept_.Add({State::Between, pos + 1});
    return pos + 1;
}

}  // namespace quillet
