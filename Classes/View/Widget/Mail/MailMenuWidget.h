#pragma once
// The bar across the top of every screen that shows one mail: back, the
// title of the kind of mail shown, and the previous (newer) and next (older)
// buttons that step through the list the mail was opened from. A neighbour
// that is missing dims its button, and a dimmed button does not react.
//
// The host adds it in its init through addTo (z 2000 at the top under the
// resource bar, onBackButtonClicked bound), hands it every tap first and calls
// updateMenu whenever it shows a mail. Made by create() (null when init
// fails); the host owns it as a child. GL thread only.

#include <functional>
#include <memory>
#include <string>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class MailMenuWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/mail_main_view_03";

    struct Names {
        static constexpr const char* kTitle = "Label_5";
        static constexpr const char* kBack = "Button_3";
        static constexpr const char* kPrev = "Button_9";
        static constexpr const char* kNext = "Button_10";
        static constexpr const char* kArrows = "Panel_7";  // holds the two arrows
    };

    static MailMenuWidget* create();
    // Made and added to the host of that height, under its resource bar, with
    // the back action bound; null (nothing added) when it can't be made.
    static MailMenuWidget* addTo(engine::Node* host, float hostHeight, std::function<void()> onBack);
    MailMenuWidget() = default;
    ~MailMenuWidget() override = default;

    bool init() override;
    bool onClick(engine::Touch* touch);
    void updateMenu(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    // The title key of the mail's kind; "" for a kind without one or no mail.
    static std::string getTitle(const std::shared_ptr<MailData>& mail);

    const MailCommands& getCommands() const { return commands; }
    engine::Widget* getLayout() const { return layout; }

    std::function<void()> onBackButtonClicked = [] {};

private:
    engine::Widget* layout = nullptr;
    engine::Widget* prevButton = nullptr;
    engine::Widget* nextButton = nullptr;
    MailCommands commands;
};
