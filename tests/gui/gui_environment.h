// What every GUI test shares: one QApplication for the test program, and a
// way to act on the modal dialog that a call under test opens.
#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>

namespace guitest {

// Runs `act` on the next modal widget to appear (polling the event loop), so a
// test can answer a dialog that the code under test runs with exec(). Fails the
// test when none appears within the timeout.
void WhenModal(std::function<void(QWidget* modal)> act, int timeoutMs = 5000);

// Sends a key press and release to a widget, as the keyboard would.
void Key(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

}  // namespace guitest
