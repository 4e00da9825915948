#pragma once
// Pieces that the account windows build alike: the root read from the
// window's layout, and the native edit boxes standing in their text fields.
// GL thread only.

namespace engine {
class EditBox;
class EditBoxDelegate;
class Node;
class TextField;
class Widget;
}  // namespace engine

namespace account_window {

// Reads the layout into the slot at the window's origin, anchors the window
// at its bottom-left and, with a root read, gives the window the root's size.
// False when the layout could not be read.
bool placeRoot(engine::Node* window, engine::Widget*& root, const char* layout);

// placeRoot, then, with a root read, leaves the taps to the host (below).
bool loadRoot(engine::Node* window, engine::Widget*& root, const char* layout);

// The root is enabled, so that the edit boxes below it take their own taps,
// but neither it nor any button below it takes a touch of its own: their
// listeners would swallow the taps that the host hands to the window, which
// hit-tests its buttons itself. Nothing for null.
void leaveTapsToHost(engine::Widget* root);

// A native edit box in the field's place, added to the given parent, on the
// account nine-slice: black text, the key's text as a grey placeholder and a
// "Done" return key. Null, with nothing added, without a field.
engine::EditBox* addEditBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate,
                            const char* placeholderKey);

// The e-mail box: addEditBox with the e-mail placeholder, enabled and
// touchable, for addresses with a capital at the start of a sentence. Null,
// with nothing added, without a field.
engine::EditBox* addEmailBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate);

// A pin box in the field's place, added to the given parent, on the account
// nine-slice: enabled and touchable, black text, the placeholder as it
// stands, at most maxLength characters on the host's digit keyboard, masked,
// with a "Done" return key. Null, with nothing added, without a field.
engine::EditBox* addPinBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate,
                           const char* placeholder, int maxLength);

// The e-mail or the password box of a sign-in row, under the tag: the
// e-mail box takes addresses and touches at once, the password box hides
// what is typed. Null, with nothing added, without a field.
engine::EditBox* addCredentialBox(engine::Node* parent, engine::TextField* field, engine::EditBoxDelegate* delegate,
                                  int tag, bool email);

}  // namespace account_window
