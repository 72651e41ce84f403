#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Opens addresses (store pages, web pages) with the operating system, as a phone does.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual void open(const std::string& address) = 0;
};

/// The store page of an application: "market://details?id=" followed by its application id.
std::string storePageOf(std::string_view applicationId);

/// The address the desktop opens for `address`: a store page ("market://details?id=<app id>") as
/// the store's web page (`storeWebPage` followed by the id), a web address (https) as it
/// is, and with `mailLinks` a mail link ("mailto:" a mail address, then an optional query of
/// percent-encoded fields) as it is. Absent for anything else, for a store page whose id is not an
/// application id, and for text with blanks or control characters.
std::optional<std::string> desktopAddressFor(std::string_view address, std::string_view storeWebPage,
                                             bool mailLinks = false);

/// The desktop's opener: the system's browser, for what desktopAddressFor allows; anything else
/// is refused with a line in the log. Mail links only where the game hands its mail to the
/// player's mail program (the browser build).
class DesktopAddressOpener final : public AddressOpener {
public:
    explicit DesktopAddressOpener(std::optional<std::string> storeWebPage, bool mailLinks = false)
        : store_(std::move(storeWebPage)), mailLinks_(mailLinks) {}
    void open(const std::string& address) override;

private:
    std::optional<std::string> store_;
    bool mailLinks_;
};

/// Tests and headless runs: opens nothing, logs "open address: <address>" and keeps the addresses.
class RecordingAddressOpener final : public AddressOpener {
public:
    void open(const std::string& address) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace platform
