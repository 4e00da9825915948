#pragma once
// An editable text: the string (or, while it is empty, the placeholder in its
// colour), a font, alignment and text area as Text has them, a maximum length
// counted in characters (code points), and a password mode that shows one
// password character per character.
//
// Input. attachWithIME opens the GL view's keyboard and makes this field the
// one the keyboard types into (a field attached before is detached first);
// detachWithIME closes it (unless the view keeps the keyboard open). A tap
// released inside the field attaches it. While attached, insertText and
// deleteBackward are the keyboard's typing. Each step fires the event
// callback: attach (0), detach (1), insert (2), delete (3); an insert that
// adds nothing (the field is full) and a delete of nothing fire nothing.
// Leaving the stage detaches the field quietly (keyboard closed, no event).
//
// The container (ext) is the panel the field is typed in, handed over by the
// system; it is not retained and is forgotten when it is destroyed.
// TextField is an exact text class of the two-pass draw.
//
// GL thread only.

#include <string>

#include "ui/StyledTextWidget.h"

namespace engine {

class TextField : public StyledTextWidget {
public:
    enum class EventType { AttachWithIme = 0, DetachWithIme = 1, InsertText = 2, DeleteBackward = 3 };
    using EventCallback = std::function<void(Widget* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

    TextField();
    ~TextField() override;
    bool init() override;

    // Cut to the maximum length when it is on.
    void setString(const std::string& text);
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceHolderColor() const { return placeholderColor_; }

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    // Characters; below 0 counts as 0.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return passwordEnabled_; }
    // The first character of the text is used; an empty text keeps the old one.
    void setPasswordStyleText(const std::string& styleText);
    const std::string& getPasswordStyleText() const { return passwordChar_; }
    // What is shown: the placeholder for an empty string, the password
    // characters in password mode, else the string.
    std::string getShownText() const;

    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const { return attached_; }
    // The field the keyboard types into, or null.
    static TextField* getAttachedField();
    // Typing: only while attached.
    void insertText(const std::string& text);
    void deleteBackward();

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // (ext) The panel the field is typed in; null clears it.
    void setContainer(Widget* container);
    Widget* getContainer() const { return container_; }

    // The measured size of the shown text with the area in place.
    Size getVirtualRendererSize() const override;
    // The drawn size of the shown text.
    Size getRenderedSize() const;

    void onTouchEnded(Touch* touch, Event* event) override;
    void onExit() override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void watchedWidgetDestroyed(const Widget* widget) override;

private:
    void fire(EventType type);
    // The text cut to the maximum length.
    std::string limited(const std::string& text) const;
    void quietDetach();

    std::string placeholder_;
    Color4B placeholderColor_{166, 166, 166, 255};
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool passwordEnabled_ = false;
    std::string passwordChar_ = "*";
    bool attached_ = false;
    EventCallback eventCallback_;
    Widget* container_ = nullptr;
};

}  // namespace engine
