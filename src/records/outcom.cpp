#include "records/outcom.hpp"

namespace harlox {

OUTCOM outcom{};

void reset_outcom() { outcom = OUTCOM{}; }

}  // namespace harlox
