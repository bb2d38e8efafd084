#include "environment/relative_heading.hpp"

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// The stop of a run that reaches a routine not built yet.
constexpr int kNotBuiltStatus = 5;

void not_built(float&, const float&, const std::int32_t&, const logical&, const logical&) {
  write_fmt(platform::kScreenUnit, "(A)", std::string_view(" >>> RELRAOUP is not built yet; the run stops here."));
  platform::stop_program(kNotBuiltStatus);
}

}  // namespace

RelativeHeadingSeam relative_heading_seam{not_built};

void reset_relative_heading_seam() { relative_heading_seam = RelativeHeadingSeam{not_built}; }

void relative_heading_update(float& RELDEG, const float& TNKANG, const std::int32_t& ITYPFLG, const logical& DOSPEC,
                             const logical& FORCE_NEW_RAO) {
  relative_heading_seam.update(RELDEG, TNKANG, ITYPFLG, DOSPEC, FORCE_NEW_RAO);
}

}  // namespace harlox
