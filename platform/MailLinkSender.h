#pragma once

#include <memory>
#include <string>

#include "platform/MailSender.h"

namespace platform {

class AddressOpener;

/// Where the game cannot speak SMTP (the browser): the mail is handed to the player's own mail
/// program as a mailto link with the recipient, subject and body filled in. It counts as sent
/// once the link is opened; the login is not used.
class MailLinkSender final : public MailSender {
public:
    explicit MailLinkSender(std::shared_ptr<AddressOpener> opener) : opener_(std::move(opener)) {}
    void send(const MailMessage& message, const MailLogin& login, Done done) override;

private:
    std::shared_ptr<AddressOpener> opener_;
};

/// "mailto:<to>?subject=...&body=..." with every byte but the unreserved ones percent-encoded
/// (line feeds as %0D%0A, as mail links carry them).
std::string mailLink(const MailMessage& message);

} // namespace platform
