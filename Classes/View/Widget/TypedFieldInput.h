#pragma once
// A layout text field typed through the host's text input: the field is set
// up to show the typed text centred on one font, the input bridge opens over
// it when the field attaches to the keyboard and goes when it detaches
// (toggles within kToggleMs of the last are ignored), and the typed text is
// written into the field as it comes. The bridge is a child of the owner
// node while it is open. Held by value by the screen that owns the field;
// GL thread only. Fields of one screen may share one keyboard: then a second
// field's focus while the first's keyboard is open opens nothing, and the
// detach that closes the keyboard takes the open bridge with it.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/TextField.h"

class InputWidgetWrapper;

namespace engine {
class Node;
}  // namespace engine

class TypedFieldInput {
public:
    static constexpr int64_t kToggleMs = 500;

    struct Setup {
        float fontSize = 20;
        // The field's longest text, and the input bridge's.
        int fieldMaxLength = 10;
        int inputMaxLength = 500;
    };
    // What the owner does beyond showing the text: on the bridge's done
    // (the text, the bridge already gone) and after the keyboard detached.
    struct Hooks {
        std::function<void(const std::string&)> completed;
        std::function<void()> detached;
        // After each change typed into the field or through the bridge.
        std::function<void(const std::string&)> updated;
    };

    // The on-screen keyboard of one or more fields: whether it is open, when
    // it last opened or closed, and the input it was opened for. A screen
    // whose field types straight into the field (no input bridge) holds one
    // of these alone and calls attach and detach from its field's events.
    struct Keyboard {
        bool open = false;
        int64_t toggledAt = 0;
        TypedFieldInput* editing = nullptr;

        // Open the keyboard unless it is open or toggled within kToggleMs;
        // whether it was let open (the GL view may still be missing).
        bool attach();
        // Close it unless it is closed or toggled within kToggleMs; whether
        // it was let close.
        bool detach();
    };

    // Sets the field up (empty, no placeholder, no password) and listens to
    // its keyboard events; nothing for a null field. A shared keyboard, when
    // given, outlives this input.
    void bind(engine::Node* owner, engine::TextField* field, const Setup& setup, Hooks hooks,
              Keyboard* shared = nullptr);
    // The field's keyboard events.
    void onEvent(engine::TextField::EventType type);
    // The bridge's typing: the field shows the text.
    void onUpdated(const std::string& text);
    // The bridge's done: the field shows the text, the bridge goes, then the hook.
    void onCompleted(const std::string& text);
    // Opens the bridge over the field; removes it.
    void open();
    void close();

    engine::TextField* getField() const { return field_; }
    bool isKeyboardOpen() const { return keyboard().open; }
    InputWidgetWrapper* getWrapper() const { return wrapper_; }

private:
    Keyboard& keyboard() { return shared_ != nullptr ? *shared_ : own_; }
    const Keyboard& keyboard() const { return shared_ != nullptr ? *shared_ : own_; }

    engine::Node* owner_ = nullptr;
    engine::TextField* field_ = nullptr;
    int inputMaxLength_ = 0;
    Hooks hooks_;
    Keyboard own_;
    Keyboard* shared_ = nullptr;
    InputWidgetWrapper* wrapper_ = nullptr;
};
