#pragma once
// The common alerts stacked on the window controller's popup host, read as
// their dump line names them (title, message and button keys, the raw mark,
// whether the button acts), and answered by a tap routed through the host.
//
// attach() in a stage's SetUp, after its scene: a stage whose scene has no
// popup host gets one of its own, in no scene, so the stage's own taps go on
// as before; the layouts' folder given is searched after the stage's own.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "Controller/WindowController.h"
#include "LoosePopupLayer.h"
#include "Touches.h"
#include "View/Main/PopupLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "ui/Button.h"
#include "core/Director.h"
#include "platform/FileUtils.h"

class AlertWindows {
public:
    // Presses the alert's button; false (nothing run) when the alert acts on
    // nothing, so that ASSERT_TRUE(alert.action) reads as before.
    struct Press {
        const AlertWindows* owner = nullptr;
        CommonAlertWindowWidget* window = nullptr;
        bool acts = false;
        explicit operator bool() const { return acts; }
        bool operator()() const { return owner != nullptr && owner->press(window); }
    };
    struct Shown {
        std::string titleKey;
        std::string message;
        std::string buttonKey;
        bool raw = false;
        Press action;
        CommonAlertWindowWidget* window = nullptr;
    };
    // How texts() writes an alert.
    enum class Form { TitleMessageButton, TitleMessage, Title, TitleMessageButtonAction };

    explicit AlertWindows(Form form = Form::TitleMessageButton) : form_(form) {}
    ~AlertWindows() { detach(); }
    AlertWindows(const AlertWindows&) = delete;
    AlertWindows& operator=(const AlertWindows&) = delete;

    void attach(const std::string& layouts = std::string()) {
        if (!layouts.empty()) engine::FileUtils::getInstance().addSearchPath(layouts, false);
        if (host() != nullptr) return;
        ASSERT_NE(own_.make(), nullptr);
    }
    void detach() { own_.drop(); }

    static PopupLayer* host() {
        WindowController* windows = WindowController::getInstance();
        return windows != nullptr ? windows->getPopupLayer() : nullptr;
    }

    // The stacked alerts, bottom first.
    std::vector<Shown> all() const {
        std::vector<Shown> out;
        PopupLayer* layer = host();
        if (layer == nullptr) return out;
        for (AbstractWindowWidget* window : layer->getWindows()) {
            auto* alert = dynamic_cast<CommonAlertWindowWidget*>(window);
            if (alert == nullptr) continue;
            engine::NodeDescription description;
            alert->describe(description);
            Shown shown;
            shown.window = alert;
            shown.action.owner = this;
            shown.action.window = alert;
            for (const auto& [name, value] : description.fields) {
                if (name == "title") shown.titleKey = unquoted(value);
                if (name == "message") shown.message = unquoted(value);
                if (name == "button") shown.buttonKey = unquoted(value);
                if (name == "raw") shown.raw = value == "true";
                if (name == "action") shown.action.acts = value == "true";
            }
            out.push_back(shown);
        }
        return out;
    }
    // Each stacked alert in the form chosen, bottom first.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Shown& shown : all()) out.push_back(textOf(shown));
        return out;
    }
    bool empty() const { return all().empty(); }
    size_t size() const { return all().size(); }
    Shown top() const {
        const std::vector<Shown> shown = all();
        return shown.empty() ? Shown() : shown.back();
    }

    // Taps the alert's button through the host's tap routing (its action
    // runs and it closes); false when it is not the top window.
    bool press(CommonAlertWindowWidget* window) const {
        PopupLayer* layer = host();
        if (window == nullptr || layer == nullptr || layer->getWindows().empty() ||
            layer->getWindows().back() != window || window->getOkButton() == nullptr) {
            return false;
        }
        stagefixture::Touches touches(engine::Director::getInstance().getVisibleSize().height);
        return layer->onClick(touches.onNode(window->getOkButton()));
    }
    bool pressTop() const { return press(top().window); }
    // Closes every stacked alert; other windows stay.
    void clear() const {
        PopupLayer* layer = host();
        if (layer == nullptr) return;
        for (const Shown& shown : all()) layer->closeWindow(shown.window->getTag());
    }

protected:
    std::string textOf(const Shown& shown) const {
        switch (form_) {
            case Form::Title:
                return shown.titleKey;
            case Form::TitleMessage:
                return shown.titleKey + "/" + shown.message;
            case Form::TitleMessageButtonAction:
                return shown.titleKey + "/" + shown.message + "/" + shown.buttonKey + (shown.action ? "+action" : "");
            default:
                return shown.titleKey + "/" + shown.message + "/" + shown.buttonKey;
        }
    }

private:
    // A dump field's text without its quotes and escapes.
    static std::string unquoted(const std::string& value) {
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
        std::string out;
        for (size_t i = 1; i + 1 < value.size(); ++i) {
            if (value[i] == '\\' && i + 2 < value.size()) {
                ++i;
                out += value[i] == 'n' ? '\n' : value[i];
            } else {
                out += value[i];
            }
        }
        return out;
    }

    Form form_;
    LoosePopupLayer own_;
};

// The alerts read as texts, for stages that compare them with a list:
// EXPECT_EQ(alerts, (std::vector<std::string>{"W10011/W60020/B100033"})).
class AlertTexts : public AlertWindows {
public:
    using AlertWindows::AlertWindows;
    operator std::vector<std::string>() const { return texts(); }
    std::string operator[](size_t i) const { return texts().at(i); }
    std::string back() const { return texts().back(); }
    std::string front() const { return texts().front(); }
    friend bool operator==(const AlertTexts& shown, const std::vector<std::string>& expected) {
        return shown.texts() == expected;
    }
    friend bool operator!=(const AlertTexts& shown, const std::vector<std::string>& expected) {
        return !(shown == expected);
    }
    friend void PrintTo(const AlertTexts& shown, std::ostream* out) {
        *out << ::testing::PrintToString(shown.texts());
    }
};

// The alerts read as records, for stages that check their fields or press
// them: alerts[0].titleKey, alerts[0].action().
class AlertList : public AlertWindows {
public:
    using AlertWindows::AlertWindows;
    Shown operator[](size_t i) const { return all().at(i); }
    Shown back() const { return all().back(); }
    Shown front() const { return all().front(); }
};
