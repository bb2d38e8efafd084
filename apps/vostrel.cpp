// Vostrel, the towing program's data editor: one editor session on the case
// in the current folder ("HARDAT" and "LOWDAT"). It takes no arguments.
#include "platform/process.hpp"
#include "session/towed.hpp"

int main() { return harlox::platform::run_main([] { harlox::TOWED(); }); }
