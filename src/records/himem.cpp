#include "records/himem.hpp"

#include <cstring>

namespace harlox {

// Static storage: all 0 before the first pass. Constant-initialized, so that
// starting the program writes none of its 3.4 MB (its complex elements would
// otherwise be zeroed at run time, page by page).
constinit HIMEM himem{};

void reset_himem() { std::memset(static_cast<void*>(&himem), 0, sizeof himem); }

void lay_out_response_store() {
  HIMEM& h = himem;
  h.NARRAY = kNarray;
  h.MAXHT = kMaxHt;
  h.MAXHDG = kMaxHdg;
  h.NHTNHD = kNhtnhd;
  h.NDOF = kNdof;
  h.MAXDIF = kMaxDif;
  h.MAX_HT_TOT = kMaxHtTot;
  h.MAX_HDG_TOT = kMaxHdgTot;
  h.NHTNHD_TOT = kNhtnhdTot;
  h.NBASE = kNbase;
  h.LCNSG = kLcnsg;
  h.LCNSWY = kLcnswy;
  h.LCNHV = kLcnhv;
  h.LCNROL = kLcnrol;
  h.LCNPIT = kLcnpit;
  h.LCNYAW = kLcnyaw;
  h.LCNW = kLcnw;
  h.LCNWK = kLcnwk;
  h.LCNW2 = kLcnw2;
  h.LCNPSD = kLcnpsd;
  h.LCNFTQ = kLcnftq;
  h.LCNMOT = kLcnmot;
  h.LCNACC = kLcnacc;
  h.LCNVEL = kLcnvel;
  h.LCNHNG = kLcnhng;
  h.LCNDSP = kLcndsp;
  h.LCNSIG = kLcnsig;
  h.LCNSIG2 = kLcnsig2;
  h.LCNSWL = kLcnswl;
  h.LCNSWL2 = kLcnswl2;
  h.LCNWV = kLcnwv;
  h.LACRAO = kLacrao;
  h.NXTFRE = kNxtfre;
}

bool response_store_laid_out() { return himem.LCNWV == kLcnwv; }

}  // namespace harlox
