#pragma once

namespace shell {

// SIGTERM (what a system shutdown sends) and SIGHUP (the session closed) end the program as
// its own end does when no write is under way (platform::writeUnderWay): the database closed
// with its file's stamp recorded (closeDatabaseAtExit), so that the next start need not
// rebuild the indexes; no backup question, no closing texts. Inside a write, and at a second
// signal before the first was handled, the program ends at once, as without this. Either
// way it ends by the signal, as its parent expects. Called once the application object
// exists.
void endOnTerminationSignals();

// The closing part, on the interface thread: true when the database was closed as at the
// end of the program; false, with nothing done, while a write is under way.
bool closeOnTerminationSignal();

} // namespace shell
