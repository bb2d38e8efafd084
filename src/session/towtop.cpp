#include "session/towtop.hpp"

#include "session/identity.hpp"

namespace harlox {

void TOWTOP(FText<8>& NAME, FText<12>& EDPRG, FText<12>& DATFIL, FText<12>& BAKFIL, float& VERNQ,
            std::int32_t& CREATQ, std::int32_t& IYEARQ, std::int32_t& CMPUTQ) {
  // The texts are held at 20 characters and cut to the shorter variables,
  // which keep them blank-padded on the right.
  const FText<20> name(identity::NAME), edprg(identity::EDPRG), datfil(identity::DATFIL),
      bakfil(identity::BAKFIL);
  NAME.assign(name.view());
  EDPRG.assign(edprg.view());
  DATFIL.assign(datfil.view());
  BAKFIL.assign(bakfil.view());
  VERNQ = identity::VERNQ;
  CREATQ = identity::CREATQ;
  IYEARQ = identity::IYEARQ;
  CMPUTQ = identity::CMPUTQ;
}

}  // namespace harlox
