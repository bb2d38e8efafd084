#include "run/vessel_passes.hpp"

#include "lowfreq/qdynam2.hpp"
#include "motions/auxprp.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"

namespace harlox {

namespace {

void vessel_pass(const float* VESLOC) {
  const LINCOM& l = lincom;
  const logical reports = 1;
  AUXPRP(l.RANCP.data(), l.ANGDPP.data(), l.ZANCP.data(), reports, VESLOC);
}

}  // namespace

void run_vessel_passes(std::int32_t passes) {
  EQUILB& E = equilb;
  if (passes < 2) {
    vessel_pass(E.RVES());
    return;
  }
  put_second_body_first();
  vessel_pass(E.RBUY());
  put_first_body_back();
  vessel_pass(E.RTNK());
}

}  // namespace harlox
