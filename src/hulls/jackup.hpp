// The jack-up hull (type 2) has no model: each of its operations says the
// module is inoperative, waits for <Return> (not in a silent run) and ends the
// run as failed (status 1).
#pragma once

#include <cstdint>

namespace harlox {

[[noreturn]] void JCKCHR();
[[noreturn]] void JCKFRC(const std::int32_t& I);
[[noreturn]] void JCKRAO();
[[noreturn]] void JCKSUM();
[[noreturn]] void JCKOUT();

}  // namespace harlox
