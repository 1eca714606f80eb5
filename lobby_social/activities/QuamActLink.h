#pragma once
// The links that activities, bulletins and pop-ups open, and the device service those windows
// call. A link gets the user's query "?userId=%d&userToken=%s&platform=%d&version=V%.2f&mac=%s";
// the token goes only to the web interface's own host (the host of the lobby's web-interface
// address): any other host gets the query without it, so a configured link can never carry
// the token elsewhere. Logs name the link without its query. Engine thread only.
#include <string>

class OsApiBase;

// The device service: the registered one when it is a full device service, else the
// process's own.
OsApiBase& ActDevice();

// Whether `link` is an http or https address on the host of `base` (host compared without
// regard to case; user information and port are not part of the host).
bool IsSameWebHost(const char* link, const char* base);
// `link` with the user's query (see above).
std::string MakeUserQueryLink(const char* link);
// Opens `link` with the user's query in the system browser (`browser`) or in the in-app web
// view (effect 17, texts "" and "1"); logs "Open web=%s" with the link as configured.
void OpenUserQueryLink(const char* link, bool browser);
