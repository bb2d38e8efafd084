#include "records/wavcom.hpp"

namespace harlox {

WAVCOM wavcom{};

void reset_wavcom() { wavcom = WAVCOM{}; }

}  // namespace harlox
