// How a host calls a library. Every entry point is a C function that returns nothing, and raises as ordinary code does.
//
// Besides those below there are the print and bank-file entry points. Each takes the addresses of one or two of the
// host's objects, which the header of its routine describes.
#pragma once

class Session;

namespace EntryPoint {

/// "DBSync". The host first leaves its parameters in TALVO.TALVO_SESSION, one row for each, named HandOverPrefix and
/// the parameter; the library takes them out. The session must live until LibExit.
using DBSync = void(void* unused, Session* session, void* unusedToo);
inline constexpr char HandOverPrefix[] = "*BDE*";

/// "LibExit", before the library is unloaded.
using LibExit = void();

/// Opens a screen. When modal, it returns once the screen is closed.
using Screen = void(void* unused, bool modal);

} // namespace EntryPoint
