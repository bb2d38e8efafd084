// The reset of the state of the libraries a test program links, lowest layer
// first. The build writes it for each test program from the libraries that
// program links (cmake/harlox.cmake); main runs it before every test but the
// first, and a test runs it to start a case afresh.
#pragma once

namespace harlox::testing {

void reset_linked_state();

}  // namespace harlox::testing
