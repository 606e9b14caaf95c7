// no_bus_launch.cpp: names the usual session-bus socket when no bus address is set.
#include "platform/sdl/speedups/no_bus_launch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A bus address escapes every byte outside a small safe set as %XX.
std::string EscapedForBusAddress(const std::string& path) {
  std::string escaped;
  for (const unsigned char byte : path) {
    const bool safe = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                      (byte >= 'A' && byte <= 'Z') || byte == '-' || byte == '_' || byte == '/' ||
                      byte == '.' || byte == '\\' || byte == '*';
    if (safe) {
      escaped += static_cast<char>(byte);
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", byte);
      escaped += code;
    }
  }
  return escaped;
}

// Where a desktop session keeps its bus: the user's runtime folder, which the login manager makes
// as /run/user/UID when it does not name another.
std::string UsualBusSocket() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') {
    return std::string(runtime) + "/bus";
  }
  return "/run/user/" + std::to_string(getuid()) + "/bus";
}

}  // namespace

void KeepSessionBusFromLaunching() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address != '\0') {
    return;
  }
  const std::string named = "unix:path=" + EscapedForBusAddress(UsualBusSocket());
  setenv("DBUS_SESSION_BUS_ADDRESS", named.c_str(), 1);
}
