#pragma once

#include <string>

namespace engine {

/// Opens `address` with the operating system's handler for its scheme (the browser for https).
/// Returns false, with SDL's reason in `error`, when nothing could open it. The caller decides
/// which addresses may be opened at all: this passes the text on unchanged, never to a shell.
bool openAddressWithSystem(const std::string& address, std::string& error);

} // namespace engine
