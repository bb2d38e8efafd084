// The loader run as the session driver runs it, with this edition's identity
// and files, keeping in one place what the load leaves for the end of the
// session: the untouched copies of both records and the two read statuses.
//
// Header only: the other support files are linked into every test program,
// and this one needs the session library.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/identity.hpp"
#include "session/ioinit.hpp"

namespace harlox::testing {

struct LoadedFiles {
  std::array<std::int32_t, kTpcmWords> IOBUF;     // the case as loaded, EDUNIT word 0
  std::array<std::int32_t, kLowcofWords> ILOBUF;  // the coefficient record as loaded
  std::int32_t IERR0;                             // status of the "LOWDAT" read
  std::int32_t IERR1;                             // status of the data-file read
};

inline LoadedFiles loaded_files;

// Every word of the copies and both statuses to 0.
inline void reset_loaded_files() { std::memset(&loaded_files, 0, sizeof loaded_files); }

// IOINIT with this edition's identity and files; CREATQ other than this
// program's runs the loader as another product's session.
inline void load_case(char& ANSWER, std::int32_t& JMPLOC, std::int32_t CREATQ = identity::CREATQ) {
  namespace id = identity;
  IOINIT(id::NAME, loaded_files.IOBUF, loaded_files.ILOBUF, ANSWER, JMPLOC, id::DATFIL, loaded_files.IERR0,
         loaded_files.IERR1, id::VERNQ, id::IYEARQ, CREATQ, id::EDPRG, id::CMPUTQ, id::NTOGOQ);
}

}  // namespace harlox::testing
