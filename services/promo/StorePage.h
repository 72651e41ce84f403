#pragma once

#include <string>

namespace game {

/// The store's web details page of an app: the configured prefix ("store.web_page") followed by
/// the package id. Empty, with an error in the log, when no prefix is configured or the package
/// id is not an application id.
std::string storePageAddress(const std::string& package);

/// Opens `address` with the platform's address opener; empty addresses open nothing.
void openAddress(const std::string& address);

} // namespace game
