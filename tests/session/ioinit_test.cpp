// The loader: data files built here word by word (never copied from anywhere),
// loaded through the title menu with a scripted keyboard; the outcome, the
// exact "DATUPWRN.ktxt" report and the record words after the load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/identity.hpp"
#include "session/ioinit.hpp"
#include "support/console_session.hpp"
#include "support/loaded_files.hpp"
#include "support/old_layout.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"
#include "util/diskio.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::has;
using testing::loaded_files;
namespace fs = std::filesystem;

constexpr std::int32_t kWords = identity::NTOGOQ;
constexpr int kNoStop = -100;

// ---- Fixture files ---------------------------------------------------------

// A current case of this program as its save would leave it, with a few
// marked words to follow through the load.
std::unique_ptr<TPCM> clean_case() {
  auto c = std::make_unique<TPCM>();
  std::memset(c.get(), 0, sizeof(TPCM));
  c->NTOGO = kWords;
  c->CREATR = kCreatorHarlox;
  c->VERNO = 6.8f;
  c->CMPUTR = 5;
  c->DAT_ID = 149;
  c->IYEAR = 2019;
  c->LEASTP = 7;
  c->SRCDAT = 2;
  c->IUNIT = 6;
  c->LGAP = 1;
  c->CID1P() = "Tow of the pontoon PX-20 to the outfitting yard";
  c->CID2P() = "Winter storm, 80 m water";
  c->SCOMP()(1, 1) = "CHAIN";
  c->SCOMP()(2, 1) = "WIRE";
  c->v1.NTAB = 90;
  c->v1.LWBARG = 1092;
  c->v1.LCBARG = 1638;
  c->v1.LWVCOF = 546;
  c->BLWBRG() = 546;
  c->BLCBRG() = 1092;
  c->BWVCOF() = 273;
  c->v1.DRAFT = 4.5f;
  c->SLEN(1, 1) = 350.0f;
  c->HTENS(1) = 120.0f;
  c->MORCOM_LAST = 78635;
  return c;
}

std::vector<std::int32_t> words_of(const TPCM& c, std::int32_t n) {
  std::vector<std::int32_t> w(static_cast<std::size_t>(n), 0);
  std::memcpy(w.data(), &c, 4u * static_cast<std::size_t>(std::min(n, kTpcmWords)));
  return w;
}

std::string bytes_of(const std::vector<std::int32_t>& w) {
  return std::string(reinterpret_cast<const char*>(w.data()), 4 * w.size());
}

std::string framed(const std::vector<std::int32_t>& w) {
  std::vector<std::int32_t> f;
  const auto marker = static_cast<std::int32_t>(4 * w.size());
  f.push_back(marker);
  f.insert(f.end(), w.begin(), w.end());
  f.push_back(marker);
  return bytes_of(f);
}

// A coefficient file with one barge wind table.
std::string coefficient_file() {
  LOWCOF l;
  std::memset(&l, 0, sizeof l);
  l.v1.NUWNPT = 3;
  l.v1.UWNANG(2) = 90.0f;
  l.v1.UWNANG(3) = 180.0f;
  l.v1.UWNCY(2) = 0.8f;
  std::string s(sizeof l, '\0');
  std::memcpy(s.data(), &l, sizeof l);
  return s;
}

// Reverses each group of four bytes of n bytes at p (text as a machine of the
// other byte order leaves it).
void reverse_groups(char* p, int n) {
  for (int i = 0; i + 4 <= n; i += 4) {
    std::swap(p[i], p[i + 3]);
    std::swap(p[i + 1], p[i + 2]);
  }
}

// The text fields of a case as a big-endian build (platform code 1) writes them.
void as_big_endian_build(TPCM& c) {
  c.CMPUTR = 1;
  reverse_groups(c.CID1P().data(), 80);
  reverse_groups(c.CID2P().data(), 80);
  for (int t = 1; t <= 150; ++t)
    for (int e = 1; e <= 25; ++e) reverse_groups(c.SCOMP()(e, t).data(), 8);
}

// ---- Running the loader ------------------------------------------------------

struct Outcome {
  int stop = kNoStop;
  std::int32_t JMPLOC = -1;
  char ANSWER = '?';
  std::string screen;
  bool report_exists = false;
  std::string report;
};

class Loader : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    reset_lowcof();
    testing::reset_loaded_files();
  }

  // Writes the files, then runs the loader with the keyboard lines given.
  // CREATQ other than this program's runs the loader as another product's session.
  // `prepare` runs in the fresh folder before the files are written (for
  // files that are empty or are no files at all).
  Outcome load(const std::string& hardat, const std::string& lowdat, std::vector<std::string> keys,
               char answer = ' ', std::int32_t CREATQ = identity::CREATQ,
               const std::function<void()>& prepare = {}) {
    ConsoleSession s(std::move(keys));
    if (prepare) prepare();
    if (!hardat.empty()) ConsoleSession::write_file("HARDAT", hardat);
    if (!lowdat.empty()) ConsoleSession::write_file("LOWDAT", lowdat);
    Outcome o;
    o.ANSWER = answer;
    try {
      testing::load_case(o.ANSWER, o.JMPLOC, CREATQ);
    } catch (const platform::ProgramStop& stop) {
      o.stop = stop.status;
    }
    platform::units().close_all();
    o.screen = s.screen();
    keys_left_ = s.keys_left();
    o.report_exists = fs::exists("DATUPWRN.ktxt");
    if (o.report_exists) o.report = ConsoleSession::read_file("DATUPWRN.ktxt");
    hardat_after_ = fs::is_regular_file("HARDAT") ? ConsoleSession::read_file("HARDAT") : std::string();
    hardat_kind_ = platform::file_kind("HARDAT");
    lowdat_kind_ = platform::file_kind("LOWDAT");
    return o;
  }

  std::size_t keys_left_ = 0;
  std::string hardat_after_;
  platform::FileKind hardat_kind_ = platform::FileKind::Missing;
  platform::FileKind lowdat_kind_ = platform::FileKind::Missing;
};

// ---- Expected report texts -------------------------------------------------

const std::string kHead = "\n\n                   >>> Input File Characteristics <<< \n";
const std::string kCrossNote =
    "\n     Although a reasonable effort has been made to achieve cross-compatibility\n"
    "     between data files of different simulations, this cannot be guaranteed.\n"
    "     Carefully inspect each editor screen before proceeding...\n\n";
const std::string kLowdatMissing =
    "\n ++> LOWDAT file not found. User-specified environmental coefficients \n     will be missing.\n";

std::string size_message(const char* which, int found) {
  char b[200];
  std::snprintf(b, sizeof b,
                "\n ++> Input Data File %s than expected:\n     Expected  78635 I*4s, found %6d I*4s... CAUTION!\n",
                which, found);
  return b;
}

// The header words of a case loaded for editing, whatever the file held.
void expect_stamped(const TPCM& r) {
  EXPECT_EQ(r.NTOGO, 78635);
  EXPECT_EQ(r.CREATR, 10);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(r.VERNO), 0x40D9999Au);
  EXPECT_EQ(r.IYEAR, 2020);
  EXPECT_EQ(r.CMPUTR, 5);
  EXPECT_EQ(r.EDUNIT, 6);
  EXPECT_EQ(r.LEASTP, 2);
  EXPECT_EQ(r.LGAP, 0);
  EXPECT_EQ(r.LBACK, 0);
  EXPECT_EQ(r.IPAG, 0);
  EXPECT_EQ(r.LCOPY, 0);
}

void expect_titles_read(const TPCM& r, bool names = true) {
  EXPECT_EQ(r.CID1P(), "Tow of the pontoon PX-20 to the outfitting yard");
  EXPECT_EQ(r.CID2P(), "Winter storm, 80 m water");
  if (!names) return;
  EXPECT_EQ(r.SCOMP()(1, 1), "CHAIN");
  EXPECT_EQ(r.SCOMP()(2, 1), "WIRE");
}

// ---- The table of fixture files ----------------------------------------------

struct FixtureCase {
  const char* name;
  std::function<std::string()> hardat;
  bool lowdat;                    // a coefficient file beside it
  std::vector<std::string> keys;  // the menu letter and every answer the load asks
  int stop;                       // kNoStop: the load returns
  std::int32_t jmploc;
  char answer;
  std::string report;             // "" : no report file
  std::function<void(const TPCM&)> words;
  // The report goes on with the notes of the version updater, which are its
  // own business: only its start is compared, and a text of the updater looked for.
  const char* updater_mark = nullptr;
};

std::string file_with(const std::function<void(TPCM&)>& change, std::int32_t nwords = kWords) {
  auto c = clean_case();
  change(*c);
  return bytes_of(words_of(*c, nwords));
}

const FixtureCase kFixtures[] = {
    {"clean, modify", [] { return file_with([](TPCM&) {}); }, true, {"M"}, kNoStop, kLoadEdit, 'M', "",
     [](const TPCM& r) {
       expect_stamped(r);
       expect_titles_read(r);
       EXPECT_EQ(r.SRCDAT, 7);  // the file's LEASTP
       EXPECT_EQ(r.IUNIT, 6);   // the screen unit is a valid output unit
       EXPECT_EQ(r.IBATCH, 0);
       EXPECT_EQ(r.SLEN(1, 1), 350.0f);
       EXPECT_EQ(r.MORCOM_LAST, 78635);
     }},
    {"clean, execute", [] { return file_with([](TPCM&) {}); }, true, {"E"}, kNoStop, kLoadExecute, 'E', "",
     [](const TPCM& r) {
       // The header words stay as the file has them.
       EXPECT_EQ(r.LBACK, kNavExecute);
       EXPECT_EQ(r.IYEAR, 2019);
       EXPECT_EQ(r.LEASTP, 7);
       EXPECT_EQ(r.SRCDAT, 2);
       EXPECT_EQ(r.LGAP, 1);
       EXPECT_EQ(r.EDUNIT, 6);
     }},
    {"clean, batch", [] { return file_with([](TPCM&) {}); }, true, {"b"}, kNoStop, kLoadEdit, 'M', "",
     [](const TPCM& r) { EXPECT_EQ(r.IBATCH, 1); }},
    {"framed", [] { return framed(words_of(*clean_case(), kWords)); }, true, {"M"}, kNoStop, kLoadEdit, 'M', "",
     [](const TPCM& r) {
       expect_stamped(r);
       expect_titles_read(r);
       EXPECT_EQ(r.MORCOM_LAST, 78635);
     }},
    {"short, 70,000 words", [] { return file_with([](TPCM&) {}, 70000); }, true, {"M", ""}, kNoStop, kLoadEdit,
     'M', kHead + size_message("smaller", 70000),
     [](const TPCM& r) {
       expect_stamped(r);
       EXPECT_EQ(r.SLEN(1, 1), 350.0f);  // word 36082, inside the file
       EXPECT_EQ(r.MORCOM_LAST, 0);      // the words the file lacks are 0
     }},
    {"too long, 78,700 words", [] { return file_with([](TPCM& c) { c.NTOGO = 78700; }, 78700); }, true,
     {"M", "", ""}, kNoStop, kLoadEdit, 'M', kHead + size_message("larger", 78700),
     [](const TPCM& r) {
       expect_stamped(r);
       EXPECT_EQ(r.MORCOM_LAST, 78635);
       EXPECT_EQ(r.catn.LAST_CATNCOM, 0);  // nothing past the program's words is read
     }},
    {"creator 1, same version",
     [] {
       return file_with(
           [](TPCM& c) {
             c.NTOGO = 1987;
             c.CREATR = 1;
             c.v1.NTAB = 0;
           },
           1987);
     },
     true, {"E", ""}, kNoStop, kLoadEdit, 'M',
     kHead + size_message("smaller", 1987) + "\n ++> Input Data File Creator was CORLITH\n" + kCrossNote,
     [](const TPCM& r) {
       expect_stamped(r);
       expect_titles_read(r, false);  // the titles lie in the top-level section it holds
       EXPECT_EQ(r.v1.DRAFT, 4.5f);
       // The mooring part of a new case, the rest of the file kept.
       EXPECT_EQ(r.v1.NTAB, 90);
       EXPECT_EQ(r.HAWSTP, 1);
       EXPECT_EQ(r.NLAYER, 1);
       EXPECT_EQ(r.COFMST(25, 1), 1.0f);
       EXPECT_EQ(r.SLEN(1, 1), 0.0f);
       EXPECT_EQ(r.SCOMP()(1, 1), "");
     }},
    {"creator 12, version 6.5",
     [] {
       return file_with([](TPCM& c) {
         c.CREATR = kCreatorSpreadMooring;
         c.VERNO = 6.5f;
       });
     },
     true, {"M", ""}, platform::kExitError, -1, 'M',
     kHead + "\n ++> Input Data File Creator was QUILMAR\n"
             "     Before importing this data file, you MUST first update it\n"
             "     with version  6.80 of QUILMAR on the originating computer platform.\n",
     nullptr},
    // A code outside the table is named by its number; codes 5 and 6 have no
    // product name and show the table's blanks.
    {"creator 18, same version", [] { return file_with([](TPCM& c) { c.CREATR = 18; }); }, true, {"M", "", ""},
     kNoStop, kLoadEdit, 'M', kHead + "\n ++> Input Data File Creator was unknown (code 18)\n" + kCrossNote,
     [](const TPCM& r) { expect_stamped(r); }},
    {"creator 5, same version", [] { return file_with([](TPCM& c) { c.CREATR = 5; }); }, true, {"M", ""}, kNoStop,
     kLoadEdit, 'M', kHead + "\n ++> Input Data File Creator was        \n" + kCrossNote,
     [](const TPCM& r) { expect_stamped(r); }},
    {"creator 0, version 6.5",
     [] {
       return file_with([](TPCM& c) {
         c.CREATR = 0;
         c.VERNO = 6.5f;
       });
     },
     true, {"M", "", ""}, platform::kExitError, -1, 'M',
     kHead + "\n ++> Input Data File Creator was unknown (code  0)\n"
             "     Before importing this data file, you MUST first update it\n"
             "     with version  6.80 of unknown (code  0) on the originating computer platform.\n",
     nullptr},
    {"big-endian build", [] { return file_with([](TPCM& c) { as_big_endian_build(c); }); }, true, {"M", ""},
     kNoStop, kLoadEdit, 'M', kHead + "\n ++> File was produced on a Macintosh PPC computer.\n",
     [](const TPCM& r) {
       expect_stamped(r);
       expect_titles_read(r);
       EXPECT_EQ(std::memcmp(r.SCOMP()(3, 1).data(), "\0\0\0\0\0\0\0\0", 8), 0);  // unused names untouched
       EXPECT_EQ(r.SLEN(1, 1), 350.0f);  // numbers as stored
     }},
    // Of an older version as well: the chip caution and its own abort prompt,
    // then the version finding and the updater.
    {"big-endian build, version 6.5",
     [] {
       return file_with([](TPCM& c) {
         as_big_endian_build(c);
         c.VERNO = 6.5f;
       });
     },
     true, {"M", "", ""}, kNoStop, kLoadEdit, 'M',
     kHead + "\n ++> File was produced on a Macintosh PPC computer.\n"
             "     Importing datafiles between chip architectures can be problematic;\n"
             "     proceed with caution; carefully inspect all data screens after import.\n"
             "\n ++> Version mismatch: Data (version  6.50) predates simulation (version  6.80)\n",
     [](const TPCM& r) {
       expect_stamped(r);
       expect_titles_read(r);
     },
     "**** Data File Changes Since Version  6.50: ****"},
    // Both codes name little-endian machines: nothing is swapped, nothing reported.
    {"Mac OS X build", [] { return file_with([](TPCM& c) { c.CMPUTR = 21; }); }, true, {"M"}, kNoStop, kLoadEdit,
     'M', "",
     [](const TPCM& r) {
       expect_stamped(r);
       expect_titles_read(r);
     }},
    {"double precision", [] { return file_with([](TPCM& c) { c.DP_FLAG = 1; }); }, true, {"M", ""},
     platform::kExitError, -1, 'M',
     kHead + "\n ++> Fatal Warning: The precision specification of the loaded\n"
             "     DAT_file and the executable are not the same!\n",
     nullptr},
    {"version increment 2", [] { return file_with([](TPCM& c) { c.IVERS_SUFX = 2; }); }, true, {"E", ""}, kNoStop,
     kLoadEdit, 'M',
     kHead + "\n ++> Version increment mismatch: \n     DATfile  version  increment  =  2\n"
             "     Simulation version increment =  0\n",
     [](const TPCM& r) {
       expect_stamped(r);
       EXPECT_EQ(r.IVERS_SUFX, 2);  // the save clears it, not the load
     }},
    {"VERNO 0, version in the old word",
     [] {
       return file_with([](TPCM& c) {
         c.VERNO = 0.0f;
         c.IVERSN = std::bit_cast<std::int32_t>(6.8f);
       });
     },
     true, {"E"}, kNoStop, kLoadExecute, 'E', "",
     [](const TPCM& r) { EXPECT_EQ(std::bit_cast<std::uint32_t>(r.VERNO), 0x40D9999Au); }},
    {"version 6.7995 is 6.8", [] { return file_with([](TPCM& c) { c.VERNO = 6.7995f; }); }, true, {"E"}, kNoStop,
     kLoadExecute, 'E', "", [](const TPCM& r) { EXPECT_EQ(r.VERNO, 6.7995f); }},
    {"newer version 6.9", [] { return file_with([](TPCM& c) { c.VERNO = 6.9f; }); }, true, {"M", ""}, kNoStop,
     kLoadEdit, 'M',
     kHead + "\n ++> Version mismatch: Data (version  6.90) POSTDATES simulation (version  6.80)\n\n"
             "     Data files are NOT generally backwards-compatible!\n"
             "     Carefully inspect each editor screen before proceeding...\n",
     [](const TPCM& r) { expect_stamped(r); }},
    {"older layout, version 5.50",
     [] {
       std::vector<std::int32_t> w = words_of(*clean_case(), 13784);
       TPCM head;
       std::memcpy(&head, w.data(), 4 * 500);
       head.NTOGO = 13784;
       head.VERNO = 5.5f;
       head.DAT_ID = 49;
       std::memcpy(w.data(), &head, 4 * 500);
       w.back() = 4242;  // the old layout's last word
       return bytes_of(w);
     },
     true, {"M", ""}, kNoStop, kLoadEdit, 'M',
     kHead + size_message("smaller", 13784) +
         "\n ++> Version mismatch: Data (version  5.50) predates simulation (version  6.80)\n\n"
         "     Although a reasonable effort has been made to insure forward\n"
         "     compatibility of data files, this cannot be guaranteed.\n"
         "     Carefully inspect each editor screen before proceeding...\n\n",
     [](const TPCM& r) {
       expect_stamped(r);
       expect_titles_read(r, false);
       EXPECT_EQ(r.DAT_ID, 149);
       EXPECT_EQ(r.MORCOM_LAST, 4242);  // moved to the end of the current layout
     },
     "**** Data File Changes Since Version  5.50: ****"},
    {"version 4.80, refused by the updater",
     [] {
       return file_with(
           [](TPCM& c) {
             c.NTOGO = 13784;
             c.VERNO = 4.8f;
           },
           13784);
     },
     true, {"M", ""}, platform::kExitError, -1, 'M',
     // Below 4.9 a short file of this creator gets no size message.
     kHead + "\n ++> Version mismatch: Data (version  4.80) predates simulation (version  6.80)\n\n",
     nullptr, "from version  4.80, is too old to update"},
    {"LOWDAT missing, barge on its tables",
     [] {
       return file_with([](TPCM& c) {
         c.v1.LWBARG = 273;
         c.v1.LCBARG = 273;
         c.v1.LWVCOF = 273;
       });
     },
     false, {"E", ""}, kNoStop, kLoadEdit, 'M', kHead + kLowdatMissing,
     [](const TPCM& r) {
       expect_stamped(r);
       EXPECT_EQ(r.v1.LWBARG, 1092);  // OCIMF tanker, extended
       EXPECT_EQ(r.v1.LCBARG, 1638);  // OCIMF tanker
       EXPECT_EQ(r.v1.LWVCOF, 546);   // legacy tanker
       EXPECT_EQ(r.BLWBRG(), 546);    // the tug's other choices stay
       EXPECT_EQ(r.BLCBRG(), 1092);
       EXPECT_EQ(r.BWVCOF(), 546);
     }},
    {"LOWDAT missing, only wave drift on code 1",
     [] { return file_with([](TPCM& c) { c.v1.LWVCOF = 273; }); }, false, {"E"}, kNoStop, kLoadExecute, 'E', "",
     [](const TPCM& r) {
       EXPECT_EQ(r.v1.LWVCOF, 273);
       EXPECT_EQ(r.BWVCOF(), 273);
     }},
    {"LOWDAT missing, tug alone on its tables",
     [] { return file_with([](TPCM& c) { c.BLWBRG() = 1 + 16 * 2 + 256 * 2; }); }, false, {"M", ""}, kNoStop,
     kLoadEdit, 'M', kHead + kLowdatMissing,
     [](const TPCM& r) {
       EXPECT_EQ(r.BLWBRG(), 3 + 16 * 2 + 256 * 2);  // built-in barge model for Cx
       EXPECT_EQ(r.BWVCOF(), 546);
       EXPECT_EQ(r.v1.LWBARG, 1092);  // the barge had no table model to lose
       EXPECT_EQ(r.v1.LCBARG, 1638);
       EXPECT_EQ(r.v1.LWVCOF, 546);
     }},
};

void PrintTo(const FixtureCase& f, std::ostream* os) { *os << f.name; }

class FixtureFiles : public Loader, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(FixtureFiles, OutcomeReportAndWords) {
  const FixtureCase& f = GetParam();
  const std::string file = f.hardat();
  const Outcome o = load(file, f.lowdat ? coefficient_file() : std::string(), f.keys);
  EXPECT_EQ(o.stop, f.stop) << o.screen;
  if (f.stop == kNoStop) {
    EXPECT_EQ(o.JMPLOC, f.jmploc);
    EXPECT_EQ(o.ANSWER, f.answer);
  }
  EXPECT_EQ(keys_left_, 0u) << "the load asked fewer questions than expected";
  EXPECT_EQ(o.report_exists, !f.report.empty());
  if (f.updater_mark != nullptr) {
    EXPECT_EQ(o.report.substr(0, f.report.size()), f.report);
    EXPECT_NE(o.report.find(f.updater_mark, f.report.size()), std::string::npos) << o.report;
  } else {
    EXPECT_EQ(o.report, f.report);
  }
  // The screen shows the same report, with the abort prompts that the report
  // file does not get (their number is held by the keyboard script).
  if (!f.report.empty()) {
    std::string shown = o.screen;
    const std::string prompt = "\a\n Enter \"A\" to abort or Press <RETURN> to continue: \n";
    for (auto at = shown.find(prompt); at != std::string::npos; at = shown.find(prompt, at)) {
      shown.erase(at, prompt.size());
    }
    EXPECT_NE(shown.find(f.report.substr(2)), std::string::npos) << o.screen;
  }
  // Nothing the load does writes the data file.
  EXPECT_EQ(hardat_after_, file);
  if (f.words) f.words(tpcm);
}

INSTANTIATE_TEST_SUITE_P(Loader, FixtureFiles, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<FixtureCase>& i) {
                           std::string n;
                           for (const char* p = i.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
                           return n;
                         });

// ---- Prompts, stops and the untouched copies ----------------------------------

TEST_F(Loader, CorruptCountsAskBeforeAnythingElse) {
  // Creator code 0: the strongest corruption report, and "A" ends the run as the user's choice.
  Outcome o = load(file_with([](TPCM& c) { c.CREATR = 0; }), coefficient_file(), {"M", "a"});
  EXPECT_EQ(o.stop, platform::kExitOk);
  EXPECT_TRUE(has(o.screen,
                  " ++> Warning: Data file is seriously corrupt.\n"
                  "              It will very probably crash the simulation if you continue...\n"));
  EXPECT_FALSE(o.report_exists);

  // More words than this program writes: the early-version report comes first,
  // then the size finding of the report.
  o = load(file_with([](TPCM& c) { c.NTOGO = 78700; }, 78700), coefficient_file(), {"M", "", ""});
  const auto corrupt = o.screen.find("seriously corrupt or from a very early version.");
  const auto size = o.screen.find("larger than expected");
  ASSERT_NE(corrupt, std::string::npos);
  ASSERT_NE(size, std::string::npos);
  EXPECT_LT(corrupt, size);
}

// The loader as the session of another product of the family: the choice of
// that product's updater for an older file of its own, and its steps around
// the cross-compatibility note when it takes over another product's file.
TEST_F(Loader, SessionsOfOtherCreatorCodes) {
  const std::string predates =
      "\n ++> Version mismatch: Data (version  6.50) predates simulation (version  6.80)\n\n"
      "     Although a reasonable effort has been made to insure forward\n"
      "     compatibility of data files, this cannot be guaranteed.\n"
      "     Carefully inspect each editor screen before proceeding...\n\n";
  const std::string tendon =
      "\n     Note: Due to missing tendon information, imports into Gantrel from Zandro\n"
      "           cannot presently model the correct wave response required for\n"
      "           evaluation of wave reflection and absorption coefficients. The\n"
      "           resulting errors are usually small, but not necessarily negligible.\n";
  const std::string inoperative = "  ++> You are in an inoperative ???UPD file!\n      Press <Return> to quit\n";
  struct Case {
    const char* what;
    std::int32_t creatq, creatr;
    float version;
    std::vector<std::string> keys;
    int stop;
    std::string report;
    std::string screen_mark;  // "" : none looked for
    std::int32_t vestyp;      // the first vessel's hull type when the load returns
  };
  const Case cases[] = {
      {"no updater for code 9", 9, 9, 6.5f, {"M", ""}, platform::kExitError,
       kHead + predates + "\n ++> Unknown file type...\n", "", 0},
      {"code 15 updates with the placeholder of 12", 15, 15, 6.5f, {"M", "q"}, platform::kExitError,
       kHead + predates, inoperative, 0},
      {"code 16 takes over a file of 14", 16, 14, 6.8f, {"M", ""}, kNoStop,
       kHead + "\n ++> Input Data File Creator was ZANDRO \n" + tendon + kCrossNote, "", 0},
      {"code 16 cannot take a file of 9", 16, 9, 6.8f, {"M", "q"}, platform::kExitError,
       kHead + "\n ++> Input Data File Creator was UNKNOWN\n" + kCrossNote, inoperative, 0},
      {"code 15 cannot take a file of 12", 15, 12, 6.8f, {"M", "q"}, platform::kExitError,
       kHead + "\n ++> Input Data File Creator was QUILMAR\n" + kCrossNote, inoperative, 0},
      {"code 17 makes the first vessel a spar", 17, 10, 6.8f, {"M", ""}, kNoStop,
       kHead + "\n ++> Input Data File Creator was HARLOX \n" + kCrossNote, "", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::string file = file_with([&](TPCM& f) {
      f.CREATR = c.creatr;
      f.VERNO = c.version;
    });
    const Outcome o = load(file, coefficient_file(), c.keys, ' ', c.creatq);
    EXPECT_EQ(o.stop, c.stop) << o.screen;
    EXPECT_EQ(keys_left_, 0u);
    EXPECT_EQ(o.report, c.report);
    if (!c.screen_mark.empty()) {
      EXPECT_NE(o.screen.find(c.screen_mark), std::string::npos) << o.screen;
    }
    if (c.stop == kNoStop) {
      EXPECT_EQ(tpcm.CREATR, c.creatq);
      EXPECT_EQ(tpcm.v1.VESTYP, c.vestyp);
    }
  }
}

// A version word that is no number compares as neither older nor newer: it
// would be taken for this version and restamped. The file is corrupt.
TEST_F(Loader, AVersionWordThatIsNoNumberIsACorruptFile) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float verno;
    std::int32_t iversn;
  };
  const Case cases[] = {
      {"NaN", nan, 0},
      {"infinity", inf, 0},
      {"minus infinity", -inf, 0},
      {"NaN in the old version word", 0.0f, std::bit_cast<std::int32_t>(nan)},
  };
  for (const Case& c : cases) {
    for (const char* key : {"M", "E"}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", answer " << key);
      SetUp();
      const std::string file = file_with([&](TPCM& f) {
        f.VERNO = c.verno;
        f.IVERSN = c.iversn;
      });
      const Outcome o = load(file, coefficient_file(), {key, ""});
      EXPECT_EQ(o.stop, platform::kExitError);
      EXPECT_EQ(keys_left_, 0u);
      EXPECT_TRUE(has(o.screen, "\n ++> Warning: Data file is corrupt.\n\n")) << o.screen;
      EXPECT_FALSE(o.report_exists);
      EXPECT_FALSE(std::isfinite(tpcm.VERNO));  // never restamped
      EXPECT_EQ(hardat_after_, file);
    }
  }
}

TEST_F(Loader, AbortAtTheClosingPromptEndsTheRun) {
  Outcome o = load(file_with([](TPCM& c) { c.IVERS_SUFX = 3; }), coefficient_file(), {"M", "A"});
  EXPECT_EQ(o.stop, platform::kExitOk);
  EXPECT_TRUE(o.report_exists);
}

TEST_F(Loader, SessionWordsNeverComeFromTheFile) {
  const std::string file = file_with([](TPCM& c) {
    c.LBACK = 7;
    c.IPAG = 4;
    c.LCOPY = 3;  // a listing counter would turn editing into an unchecked listing and save
    c.EDUNIT = 41;
  });
  for (const char* key : {"M", "E"}) {
    SetUp();
    Outcome o = load(file, coefficient_file(), {key});
    ASSERT_EQ(o.stop, kNoStop) << key;
    EXPECT_EQ(tpcm.LBACK, *key == 'E' ? kNavExecute : 0) << key;
    EXPECT_EQ(tpcm.IPAG, 0) << key;
    EXPECT_EQ(tpcm.LCOPY, 0) << key;
    EXPECT_EQ(tpcm.EDUNIT, 6) << key;
    // The untouched copy is the file as it was, with the screen unit word 0.
    const auto& b = loaded_files.IOBUF;
    EXPECT_EQ(b[700 - 1], 7);
    EXPECT_EQ(b[701 - 1], 4);
    EXPECT_EQ(b[702 - 1], 3);
    EXPECT_EQ(b[703 - 1], 0);
  }
}

TEST_F(Loader, UntouchedCopies) {
  // A clean file: the copy is the file word for word (its EDUNIT word is 0 already).
  const std::string file = file_with([](TPCM&) {});
  Outcome o = load(file, coefficient_file(), {"M"});
  ASSERT_EQ(o.stop, kNoStop);
  EXPECT_EQ(loaded_files.IERR1, 0);
  EXPECT_EQ(loaded_files.IERR0, 0);
  EXPECT_EQ(std::memcmp(loaded_files.IOBUF.data(), file.data(), file.size()), 0);
  EXPECT_EQ(coefficient_file(), std::string(reinterpret_cast<const char*>(loaded_files.ILOBUF.data()), 2720));
  EXPECT_EQ(std::memcmp(&lowcof, loaded_files.ILOBUF.data(), 2720), 0);

  // A short file: what it lacks is 0 in the copy as in the record, even when
  // the words were not 0 before the load.
  SetUp();
  loaded_files.IOBUF.fill(-1);
  std::memset(&tpcm, 0xFF, sizeof tpcm);
  tpcm.LCOPY = 0;
  o = load(file_with([](TPCM&) {}, 70000), coefficient_file(), {"M", ""});
  ASSERT_EQ(o.stop, kNoStop);
  EXPECT_EQ(loaded_files.IERR1, 4);
  EXPECT_EQ(loaded_files.IOBUF[70000 - 1], 0);  // a word the file held as 0
  for (int w : {70001, 75000, 78635}) {
    EXPECT_EQ(loaded_files.IOBUF[static_cast<std::size_t>(w - 1)], 0) << w;
    EXPECT_EQ(record_word(tpcm, w), 0) << w;
  }
  EXPECT_EQ(loaded_files.IOBUF[78636 - 1], -1);  // beyond the image: not the copy's business
}

TEST_F(Loader, MissingDataFile) {
  // Modify and execute need the file.
  Outcome o = load("", coefficient_file(), {"E", ""});
  EXPECT_EQ(o.stop, platform::kExitError);
  EXPECT_TRUE(has(o.screen,
                  "\n ++> File not found or file access error in VOSTREL     \n"
                  "     File name: HARDAT      \n"));
  // A new case does not, and says nothing.
  SetUp();
  o = load("", coefficient_file(), {"C"});
  EXPECT_EQ(o.stop, kNoStop);
  EXPECT_EQ(o.JMPLOC, kLoadEdit);
  EXPECT_EQ(o.ANSWER, 'C');
  EXPECT_EQ(loaded_files.IERR1, 1);
  EXPECT_EQ(o.screen.substr(o.screen.find("selection: C") + 12), "\n");
  EXPECT_FALSE(o.report_exists);
}

// A name of either file that exists but cannot be opened as a file is
// reported as a file-access error whatever the answer, before anything could
// be saved in its place: a new case would otherwise run to its save and fail
// there, or replace the coefficient file's folder. A FIFO is never waited on.
TEST_F(Loader, NamesThatAreNoFilesStopTheLoadWhateverTheAnswer) {
  using Kind = platform::FileKind;
  const auto folder = [](const char* name) { return [name] { fs::create_directory(name); }; };
  const auto fifo = [](const char* name) { return [name] { ASSERT_EQ(::mkfifo(name, 0600), 0); }; };
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool hardat, lowdat;  // which regular files to write beside it
    const char* reported;
  };
  const Case cases[] = {
      {"HARDAT a folder", folder("HARDAT"), false, true, "     File name: HARDAT      \n"},
      {"HARDAT a FIFO", fifo("HARDAT"), false, true, "     File name: HARDAT      \n"},
      {"LOWDAT a folder", folder("LOWDAT"), true, false, "     File name: LOWDAT      \n"},
      {"LOWDAT a FIFO", fifo("LOWDAT"), true, false, "     File name: LOWDAT      \n"},
  };
  for (const Case& c : cases) {
    for (const char* key : {"C", "M", "E"}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", answer " << key);
      SetUp();
      const Outcome o = load(c.hardat ? file_with([](TPCM&) {}) : std::string(),
                             c.lowdat ? coefficient_file() : std::string(), {key, ""}, ' ', identity::CREATQ,
                             c.prepare);
      EXPECT_EQ(o.stop, platform::kExitError);
      EXPECT_TRUE(has(o.screen, "\n ++> File not found or file access error in VOSTREL     \n")) << o.screen;
      EXPECT_TRUE(has(o.screen, c.reported)) << o.screen;
      EXPECT_EQ(keys_left_, 0u);
      EXPECT_FALSE(o.report_exists);
      EXPECT_NE(hardat_kind_, Kind::Missing);
      EXPECT_NE(lowdat_kind_, Kind::Missing);
    }
  }
}

TEST_F(Loader, ADataFileWithoutReadPermissionIsNoMissingFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  const Outcome o = load(file_with([](TPCM&) {}), coefficient_file(), {"C", ""}, ' ', identity::CREATQ, [] {
    ConsoleSession::write_file("HARDAT", "x");
    fs::permissions("HARDAT", fs::perms::none);
  });
  EXPECT_EQ(o.stop, platform::kExitError);
  EXPECT_TRUE(has(o.screen, "     File name: HARDAT")) << o.screen;
}

// A file too short for its first two words is a short file, not a fault: a
// new case over it goes on (it is backed up as it is at the first save), a
// coefficient file of 0 to 7 bytes reads as the words it holds and zeros.
TEST_F(Loader, FilesShorterThanTwoWordsAreShortFiles) {
  for (std::size_t bytes : {0u, 4u, 7u}) {
    SCOPED_TRACE(bytes);
    const std::string tiny(bytes, '\x01');
    SetUp();
    Outcome o = load("", coefficient_file(), {"C"}, ' ', identity::CREATQ,
                     [&] { ConsoleSession::write_file("HARDAT", tiny); });
    EXPECT_EQ(o.stop, kNoStop) << o.screen;
    EXPECT_EQ(o.JMPLOC, kLoadEdit);
    EXPECT_EQ(loaded_files.IERR1, kDiskioCountOrRead);
    // The copy holds the words the file held, zeros after them.
    EXPECT_EQ(loaded_files.IOBUF[0], bytes >= 4 ? 0x01010101 : 0);
    EXPECT_EQ(loaded_files.IOBUF[1], 0);
    EXPECT_EQ(loaded_files.IOBUF[78635 - 1], 0);
    EXPECT_EQ(hardat_after_, tiny);

    for (const char* key : {"C", "E"}) {
      SetUp();
      o = load(key == std::string("C") ? std::string() : file_with([](TPCM&) {}), "", {key}, ' ',
               identity::CREATQ, [&] { ConsoleSession::write_file("LOWDAT", tiny); });
      EXPECT_EQ(o.stop, kNoStop) << key << o.screen;
      EXPECT_EQ(loaded_files.IERR0, kDiskioCountOrRead) << key;
      // A new case raises the counts below 2 to 2.
      const std::int32_t held = bytes >= 4 ? 0x01010101 : 0;
      EXPECT_EQ(lowcof.v1.NUWNPT, *key == 'C' ? std::max(held, 2) : held) << key;
      EXPECT_EQ(lowcof.v1.NUCRPT, *key == 'C' ? 2 : 0) << key;
    }
  }
}

// Zeroing the words a short file lacks once cleared the screen unit as well,
// and the next message ended in an internal error (a write to unit 0). The
// loader's session words survive: an older file cut short is updated, or is
// too old to update.
TEST_F(Loader, ShortOlderFilesKeepTheScreenUnit) {
  const std::string cut = file_with(
      [](TPCM& c) {
        c.NTOGO = 13784;
        c.VERNO = 5.0f;
        c.DAT_ID = 49;
      },
      600);
  Outcome o = load(cut, coefficient_file(), {"M", "", ""});
  EXPECT_EQ(o.stop, kNoStop) << o.screen;
  EXPECT_EQ(keys_left_, 0u);
  EXPECT_EQ(tpcm.EDUNIT, 6);
  EXPECT_EQ(tpcm.DAT_ID, 149);
  EXPECT_TRUE(has(o.screen, size_message("smaller", 600))) << o.screen;
  EXPECT_NE(o.report.find("**** Data File Changes Since Version  5.00: ****"), std::string::npos) << o.report;
  EXPECT_NE(o.report.find(" ++> Data file resized for 149 fairleads"), std::string::npos);
  // Words 700 to 703, beyond the file, reach the widening as zeros, not as
  // the loader's session words.
  for (std::int32_t w = 700; w <= 703; ++w) EXPECT_EQ(record_word(tpcm, testing::new_place_of_old(w)), 0) << w;
  EXPECT_EQ(hardat_after_, cut);

  // Eight bytes: the word count and the creator, nothing of a version.
  SetUp();
  std::int32_t head[2] = {13784, 10};
  o = load(std::string(reinterpret_cast<const char*>(head), 8), coefficient_file(), {"M", "", ""});
  EXPECT_EQ(o.stop, platform::kExitError);
  EXPECT_EQ(keys_left_, 0u);
  EXPECT_TRUE(has(o.screen, "from version   .00, is too old to update using version  6.80.")) << o.screen;
}

TEST_F(Loader, ShortCoefficientFileIsNoFault) {
  // 100 words: the words it holds, zeros after them, status 4; the load goes on.
  LOWCOF l;
  std::memset(&l, 0, sizeof l);
  l.v1.NUWNPT = 3;
  l.v1.UCRCX(1) = 0.5f;  // word 110
  const std::string low = std::string(reinterpret_cast<const char*>(&l), sizeof l).substr(0, 400);
  Outcome o = load(file_with([](TPCM&) {}), low, {"E"});
  EXPECT_EQ(o.stop, kNoStop);
  EXPECT_EQ(o.JMPLOC, kLoadExecute);
  EXPECT_EQ(loaded_files.IERR0, 4);
  EXPECT_EQ(lowcof.v1.NUWNPT, 3);
  EXPECT_EQ(lowcof.v1.UCRCX(1), 0.0f);
}

TEST_F(Loader, NewCaseOverAnExistingFileKeepsTheOldCaseAsTheCopy) {
  const std::string file = file_with([](TPCM& c) { c.EDUNIT = 6; });
  Outcome o = load(file, coefficient_file(), {"c"});
  ASSERT_EQ(o.stop, kNoStop);
  EXPECT_EQ(o.ANSWER, 'C');
  EXPECT_EQ(loaded_files.IERR1, 0);
  // The copy holds the old case (screen unit word 0), so the first save backs it up.
  std::vector<std::int32_t> expected(kWords);
  std::memcpy(expected.data(), file.data(), file.size());
  expected[703 - 1] = 0;
  EXPECT_EQ(std::memcmp(loaded_files.IOBUF.data(), expected.data(), file.size()), 0);
  // The record is the new case.
  EXPECT_EQ(tpcm.CID1P(), "");
  EXPECT_EQ(tpcm.SLEN(1, 1), 0.0f);
  EXPECT_EQ(tpcm.v1.LWBARG, 273);
  EXPECT_EQ(tpcm.SRCDAT, 2);
  expect_stamped(tpcm);
  // Tables the coefficient file holds keep their counts.
  EXPECT_EQ(lowcof.v1.NUWNPT, 3);
  EXPECT_EQ(lowcof.v1.NUCRPT, 2);
}

TEST_F(Loader, NewCaseIsSavedWithItsCoefficientFileAndReopensWithoutWarning) {
  Outcome o = load("", "", {"C"});
  ASSERT_EQ(o.stop, kNoStop);
  EXPECT_EQ(loaded_files.IERR0, 1);
  for (const LowcofVessel* v : {&lowcof.v1, &lowcof.v2}) {
    EXPECT_EQ(v->NUWNPT, 2);
    EXPECT_EQ(v->NUCRPT, 2);
    EXPECT_EQ(v->NUWVPT, 2);
    EXPECT_EQ(v->NUQQPT, 0);
  }
  // The record differs from the (empty) copy: the save writes "LOWDAT".
  EXPECT_NE(std::memcmp(&lowcof, loaded_files.ILOBUF.data(), 2720), 0);

  // The two images as the save writes them, then a new session modifies the case.
  TPCM saved = tpcm;
  saved.EDUNIT = 0;
  const std::string hardat = bytes_of(words_of(saved, kWords));
  const std::string lowdat(reinterpret_cast<const char*>(&lowcof), sizeof lowcof);
  SetUp();
  o = load(hardat, lowdat, {"E"});
  EXPECT_EQ(o.stop, kNoStop);
  EXPECT_EQ(o.JMPLOC, kLoadExecute);  // nothing to report, nothing to replace
  EXPECT_FALSE(o.report_exists);
  EXPECT_EQ(tpcm.v1.LWBARG, 273);
  EXPECT_EQ(tpcm.v1.LCBARG, 273);
}

TEST_F(Loader, ListingPassOnlyWritesTheTitle) {
  ConsoleSession s;
  ConsoleSession::write_file("HARDAT", file_with([](TPCM&) {}));
  ASSERT_EQ(platform::units().open(1, "VAVEV.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
  tpcm.EDUNIT = 1;
  tpcm.LCOPY = 1;
  loaded_files.IOBUF[0] = 12345;
  char answer = 'M';
  std::int32_t jmploc = -1;
  testing::load_case(answer, jmploc);
  platform::units().close_all();
  EXPECT_EQ(jmploc, kLoadListing);
  EXPECT_EQ(answer, 'M');
  EXPECT_EQ(tpcm.LCOPY, 2);
  EXPECT_EQ(tpcm.NTOGO, 0);  // nothing read
  EXPECT_EQ(loaded_files.IOBUF[0], 12345);
  EXPECT_NE(ConsoleSession::read_file("VAVEV.ktxt").find("Welcome to Harlox"), std::string::npos);
  EXPECT_EQ(s.screen(), "");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
