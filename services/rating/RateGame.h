#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class TextInput;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The rating window. Once the game has been opened `remindRating` times, and until the player
/// rates, sends feedback or closes it for good, it asks for stars: four or five lead to the
/// store page, fewer to a feedback form sent as a mail. "Later" postpones it by `remindRating`
/// opens, counted from the previous threshold. The mail goes off the game loop; while it is on
/// its way the form shows that it is sending, and a mail that could not be sent leaves the form
/// as the player wrote it.
class RateGame : public engine::Component {
public:
    /// The game's store page; from the configuration ("rating.link"), else the store page of the
    /// application id.
    std::string link;
    /// The account that sends feedback and the address that receives it ("mail.from", "mail.to").
    std::string mailFrom;
    std::string mailTo;
    /// Display app rating window after x game opened.
    int remindRating = 3;
    /// Names of the star buttons under the window, lowest star first; each one's children show
    /// the star lit.
    std::vector<std::string> starButton;
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::GameObject> ratingMarketPanel;
    engine::Ref<engine::GameObject> feedBackPanel;
    engine::Ref<engine::TextInput> userMail;
    engine::Ref<engine::TextInput> userMessage;
    engine::Ref<engine::GameObject> black;
    /// The form's send button, and what shows while the mail is on its way.
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::GameObject> sending;
    /// Opens at start without asking the open count: a window made on request.
    bool showAtStart = false;
    /// The chosen number of stars; 0 when none is chosen.
    int ratedApp = 0;

    static void describe(engine::Fields<RateGame>& f);

    void start() override;

    void Init(int gameOpenCounter);
    void RateApplication(int rate);
    void AcceptRating();
    void RateLater();
    void CloseWindow(bool isRated);
    void RateMarket();
    void SendMail();

    /// Whether a feedback mail is on its way.
    bool isSending() const { return sending_; }

private:
    /// Reads the configuration and binds the stars, once: at start or at the first Init, whichever
    /// comes first (the fields are linked only after the layout's components exist).
    void prepare();
    /// Shows the main panel, no star chosen, or hides the whole window.
    void open(bool showing);
    void showStorePanel();
    void showFeedbackForm();
    void mailSent(bool sent, const std::string& error, const std::string& body);
    void setSending(bool on);

    std::vector<engine::Ref<engine::GameObject>> stars_;
    std::string mailFromPassword_;
    bool sending_ = false;
    bool prepared_ = false;
};

} // namespace game
