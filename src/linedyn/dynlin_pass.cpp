// The start of a pass of the wave-frequency line stage.
#include "linedyn/dynlin.hpp"

#include "records/outcom.hpp"

namespace harlox {

namespace {

template <class A>
void zero(A& a) {
  a.fill(0.0f);
}

}  // namespace

void dynlin_zero_pass(DynlinWork& w) {
  zero(w.VARY_HINGE);
  zero(w.VARY_HINGEDOT);
  zero(w.VARY_CAT_ANG);
  zero(w.VARY_CAT_ANGDOT);
  for (DynFreqLineArray* a : {&w.CUM_HNGX_PSD, &w.CUM_HNGY_PSD, &w.CUM_HNGZ_PSD, &w.CUM_ADA_PSD, &w.CUM_CATX_PSD,
                              &w.CUM_CATZ_PSD, &w.NET_X_PSD, &w.NET_X_XPSD, &w.NET_Z_PSD, &w.NET_Z_XPSD})
    zero(*a);
  for (DynFreqLineLevelArray* a : {&w.CUM_CATY_PSD, &w.CUM_XCATY_PSD, &w.NET_Y_PSD, &w.NET_Y_XPSD}) zero(*a);
  zero(w.WPSDTOT);
  zero(w.WPSD_CUM);
  OUTCOM& o = outcom;
  for (std::int32_t L = 1; L <= w.NLIN; ++L) {
    o.TPRMSP(L) = o.TPRATP(L) = o.BTRMSP(L) = o.BTRATP(L) = 0.0f;
    o.TPRMSM(L) = o.TPRATM(L) = o.BTRMSM(L) = o.BTRATM(L) = 0.0f;
    // The node moments are summed over the headings of a pass as well.
    for (std::int32_t k = 1; k <= kMaxNodes; ++k) o.TPRMSPI(k, L) = o.TPRATPI(k, L) = o.TPRMSMI(k, L) = o.TPRATMI(k, L) = 0.0f;
  }
}

}  // namespace harlox
