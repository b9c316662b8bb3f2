// Control arrays: controls of one name told apart by Index, sharing handlers
// that receive the Index (`mnuMacroUser` 0 to 4, one Click(Index)).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

template <class T>
class ControlArray {
public:
    // One element per design row, indexes 0, 1, 2... in design order.
    template <class Parent>
    ControlArray(Parent& parent, const std::string& name, std::vector<typename T::Design> designs) {
        int index = 0;
        for (auto& design : designs) elements_.emplace_back(parent, name, std::move(design), index++);
    }

    T& operator[](int index) { return elements_.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return elements_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return 0; }
    int UBound() const { return count() - 1; }
    auto begin() { return elements_.begin(); }
    auto end() { return elements_.end(); }

    // Wires one handler, given the Index first, to an event of every element:
    // `mnuMacroUser.on(&forms::Control::Click, [this](int index) { mnuMacroUser_Click(index); });`
    template <class C, class... A, class F>
    void on(Event<A...> C::*event, F handler) {
        for (auto& element : elements_) {
            int index = element.Index();
            element.*event = [handler, index](A... args) { handler(index, args...); };
        }
    }

private:
    std::deque<T> elements_;  // stable addresses: the form keeps pointers to them
};

}  // namespace forms
