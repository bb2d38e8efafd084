// User transfer-function files: loading, interpolation, the unit responses
// of a missing file, and the file's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "rao_file.hpp"
#include "spectra/usrrao.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/degrees.hpp"
#include "wave_grid.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::lay_out_grid;
using testing::set_periods;
using testing::stop_status;

// A response that is linear in frequency and heading, different per degree
// of freedom: bilinear interpolation reproduces it.
std::complex<float> linear(float w, float a, int d) {
  // With no squares and no product of w and a, straight-line interpolation adds only rounding
  // error. Heave at 1 rad/s and 90 degrees is 3 + 2 + 0.9 = 5.9 real and -3 + 0.45 = -2.55
  // imaginary.
  return {static_cast<float>(d) + 2.0f * w + a / 100.0f, -static_cast<float>(d) * w + a / 200.0f};
}

// Runs USRRAO against files written into the session's directory and reads the result back from
// the response store. A test writes its file, picks a heading, queues the answers to the pauses it
// expects, then calls USRRAO; expected() repeats the scaling and the shift to the centre of
// gravity independently.
class Usrrao : public ::testing::Test {
 protected:
  // The grid needs the periods set first. The lever arms are differences from VKG = 10: 12 - 10 =
  // 2 for surge and 13 - 10 = 3 for sway.
  void SetUp() override {
    tpcm.EDUNIT = 6;
    set_periods(5.0f, 1.0f, 11);  // omega 1.2566 .. 0.4189
    lay_out_grid(100.0f);
    tpcm.v1.VKG = 10.0f;
    himem.VTCRP = 12.0f;  // surge picks up 2 x pitch
    himem.VTCRR = 13.0f;  // sway loses 3 x roll
  }
  // USRRAO takes its heading through RAOANG at index IRAO, so both must be set before a call.
  // Index 1 is reused, and a later call replaces the stored responses of an earlier one.
  void heading(float a) {
    himem.RAOANG(1) = a;
    wavcom.IRAO = 1;
  }
  // The store holds one column of kNarray values per degree of freedom, counted from 1: at(3, 1)
  // is CXDUM(2 * kNarray + 1).
  std::complex<float> at(int d, int i) { return himem.CXDUM((d - 1) * kNarray + i); }
  float k(int i) { return himem.RLDUM(kLcnwk + i - 1); }
  // The response of the store from unscaled ones at the centres: rotations
  // times k, surge and sway moved to the centre of gravity.
  std::vector<std::complex<float>> expected(int i, const std::vector<std::complex<float>>& raw) {
    std::vector<std::complex<float>> r = raw;
    // Rotations must be scaled before the two lines below, because surge and sway take the pitch
    // and roll already multiplied by k. Indices are the degree of freedom less one, so 3 to 5 are
    // roll, pitch and yaw.
    for (int d = 3; d < 6; ++d) r[static_cast<std::size_t>(d)] *= k(i);
    r[0] += 2.0f * r[4];
    r[1] -= 3.0f * r[3];
    return r;
  }
  ConsoleSession s_;
};

TEST_F(Usrrao, LargestTableLoadsAndInterpolates) {
  std::vector<float> freqs;
  // 121 frequencies run from 0.3 to 1.5 rad/s, which covers the grid's 0.4189 to 1.2566, so no
  // extrapolation warning is due.
  for (int f = 0; f < kMostRaoFrequencies; ++f) freqs.push_back(0.3f + 0.01f * static_cast<float>(f));
  std::vector<float> headings;
  // 145 headings in steps of 2.5 degrees end at 360.
  for (int a = 0; a < kMostRaoHeadings; ++a) headings.push_back(2.5f * static_cast<float>(a));
  testing::write_rao_file(s_.dir() / "UBARGRAO.txt", freqs, headings, linear);
  heading(47.5f);  // a table heading
  USRRAO("UBARGRAO.txt");
  // The second call has to replace the responses for 47.5 degrees; the loop below checks 48.3
  // alone, which lies 0.32 of the way from 47.5 to 50.
  heading(48.3f);  // between two
  USRRAO("UBARGRAO.txt");
  for (int i = 1; i <= 11; ++i) {
    const float w = wavcom.W(i);
    std::vector<std::complex<float>> raw;
    for (int d = 1; d <= 6; ++d) raw.push_back(linear(w, 48.3f, d));
    const auto e = expected(i, raw);
    for (int d = 1; d <= 6; ++d) {
      EXPECT_NEAR(at(d, i).real(), e[static_cast<std::size_t>(d - 1)].real(), 2e-4f) << d << " " << i;
      EXPECT_NEAR(at(d, i).imag(), e[static_cast<std::size_t>(d - 1)].imag(), 2e-4f) << d << " " << i;
    }
  }
  // An empty screen shows that a table of the largest size loads without a warning or a pause.
  EXPECT_EQ(s_.screen(), "");
}

TEST_F(Usrrao, OneFrequencyTooManyIsRefused) {
  // One more than the 121 the message allows; the frequencies still rise steadily, so size is the
  // one thing to refuse.
  std::vector<float> freqs(122, 0.5f);
  for (int f = 0; f < 122; ++f) freqs[static_cast<std::size_t>(f)] = 0.3f + 0.01f * static_cast<float>(f);
  testing::write_rao_file(s_.dir() / "UBARGRAO.txt", freqs, {0.0f, 180.0f}, linear);
  heading(0.0f);
  // The empty line answers the pause shown before the run stops.
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { USRRAO("UBARGRAO.txt"); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n ++>  User-supplied RAO array dimensions = [122,  2] out of range;\n"
                             "      maximum allowable array dimensions = [121,145]\n\n \n Press <RETURN> to continue: "),
            std::string::npos)
      << s_.screen();
}

TEST_F(Usrrao, OneHeadingIsRefused) {
  // Both sizes are below the upper limits, so it is the lower limit on headings that refuses the
  // file.
  testing::write_rao_file(s_.dir() / "UBARGRAO.txt", {0.3f, 1.5f}, {0.0f}, linear);
  heading(0.0f);
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { USRRAO("UBARGRAO.txt"); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("dimensions = [  2,  1] out of range;"), std::string::npos) << s_.screen();
}

// Headings and frequencies must each rise or fall throughout.
TEST_F(Usrrao, TablesOutOfOrderAreRefused) {
  // Each report names the row that breaks the order, counted from 1: 0.6 after 0.9 is row 3, and
  // so is the second 90. Equal neighbours are refused as well, so the order is strict.
  struct Case {
    const char* name;
    std::vector<float> freqs, headings;
    std::string report;
  };
  const Case cases[] = {
      {"frequencies that turn back", {0.3f, 0.9f, 0.6f, 1.5f}, {0.0f, 180.0f},
       "\n ++>  Non-monotonic frequencies in UBARGRAO.txt  at table row   3:\n"
       "      value  6.0000E-01 after  9.0000E-01 (the values must rise or fall throughout);\n"
       "      correct data file and re-try...\n\n \n Press <RETURN> to continue: "},
      {"a repeated heading", {0.3f, 1.5f}, {0.0f, 90.0f, 90.0f, 180.0f},
       " ++>  Non-monotonic headings in UBARGRAO.txt  at table row   3:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use the same file name, so tables kept from the case before are cleared before
    // the new file is read.
    reset_user_raos();
    testing::write_rao_file(s_.dir() / "UBARGRAO.txt", c.freqs, c.headings, linear);
    heading(0.0f);
    s_.keyboard({""});
    EXPECT_EQ(stop_status([] { USRRAO("UBARGRAO.txt"); }), platform::kExitError);
    EXPECT_NE(s_.screen().find(c.report), std::string::npos) << s_.screen();
  }
}

TEST_F(Usrrao, ShortFileIsAFileError) {
  // The first line promises two headings of two frequencies, but the data stop after one complete
  // row: a frequency and six complex pairs.
  ConsoleSession::write_file(s_.dir() / "UBARGRAO.txt", "2 2\n0.0\n0.5 1 2 3 4 5 6 7 8 9 10 11 12\n");
  heading(0.0f);
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { USRRAO("UBARGRAO.txt"); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" ++> End of file or related file error in routine USRRAO\n     file name UBARGRAO.txt \n"),
            std::string::npos)
      << s_.screen();
}

TEST_F(Usrrao, MissingFileContinuesWithUnitResponses) {
  heading(30.0f);
  s_.keyboard({""});
  USRRAO("UTUGSRAO.txt");
  EXPECT_NE(s_.screen().find("\n ++> Warning: User-supplied vessel RAOs \"UTUGSRAO.txt \" not found;\n"
                             "     Dimensionless RAOs will default to unity.\n\n"),
            std::string::npos)
      << s_.screen();
  std::complex<float> unit[6];
  // UNITRAO returns pitch before roll, hence unit[4] ahead of unit[3]; the array then follows the
  // degree-of-freedom order that expected() uses. One call at zero frequency and heading serves
  // all grid points, as the unit responses are expected to be the same throughout.
  UNITRAO(0.0f, 0.0f, unit[0], unit[1], unit[2], unit[4], unit[3], unit[5]);
  for (int i = 1; i <= 11; ++i) {
    const auto e = expected(i, std::vector<std::complex<float>>(unit, unit + 6));
    for (int d = 1; d <= 6; ++d) EXPECT_NEAR(std::abs(at(d, i) - e[static_cast<std::size_t>(d - 1)]), 0.0f, 1e-6f);
  }
  // The same name again: no second warning, no second question.
  heading(60.0f);
  // No answer is queued for this call, so a second question would find no key waiting.
  USRRAO("UTUGSRAO.txt");
  EXPECT_EQ(testing::count_of(s_.screen(), "not found"), 1u);
}

TEST_F(Usrrao, MissingFileAbortedEndsTheRunAsChosen) {
  heading(30.0f);
  s_.keyboard({"A"});
  // Ending the run by choice gives the normal exit status, unlike a refused file, which gives
  // kExitError.
  EXPECT_EQ(stop_status([] { USRRAO("UTUGSRAO.txt"); }), platform::kExitOk);
}

TEST(Unitrao, AmplitudeOneAtSixtyDegreeSteps) {
  std::complex<float> sg, sw, hv, pt, rl, yw;
  UNITRAO(0.5f, 90.0f, sg, sw, hv, pt, rl, yw);
  // Puts roll back ahead of pitch, so that the phases rise from 45 degrees in steps of 60.
  const std::complex<float> got[] = {sg, sw, hv, rl, pt, yw};
  const float phase[] = {45, 105, 165, 225, 285, 345};
  for (int d = 0; d < 6; ++d) {
    EXPECT_NEAR(std::abs(got[d]), 1.0f, 1e-6f) << d;
    float p = std::arg(got[d]) * kDegPerRad5;
    // std::arg returns angles from -180 to 180 degrees once converted, so a phase of 225 arrives
    // as -135 and needs a full turn added.
    if (p < 0.0f) p += 360.0f;
    EXPECT_NEAR(p, phase[d], 1e-4f) << d;
  }
}

TEST_F(Usrrao, FrequencyOutsideTheTableWarnsOnceARun) {
  // The table covers 0.5 to 1.0 rad/s; the grid runs from 0.42 to 1.26.
  testing::write_rao_file(s_.dir() / "UBARGRAO.txt", {0.5f, 1.0f}, {0.0f, 180.0f}, linear);
  // One answer for two calls: the warning may stop the run of the first heading but not of the
  // second. The grid passes both ends of the table, and still one warning is expected.
  s_.keyboard({""});
  heading(0.0f);
  USRRAO("UBARGRAO.txt");
  heading(90.0f);
  USRRAO("UBARGRAO.txt");
  EXPECT_EQ(testing::count_of(s_.screen(), " ++> Warning: Frequency outside user-supplied RAO range;\n"
                                           "     \"continue\" to extrapolate outside available range.\n"),
            1u)
      << s_.screen();
  // Extended along the end interval: the linear response again.
  const auto e = expected(1, {linear(wavcom.W(1), 90.0f, 1), linear(wavcom.W(1), 90.0f, 2), linear(wavcom.W(1), 90.0f, 3),
                              linear(wavcom.W(1), 90.0f, 4), linear(wavcom.W(1), 90.0f, 5), linear(wavcom.W(1), 90.0f, 6)});
  // Heave is compared because neither the k scaling nor the shift touches it. W(1) = 1.2566 lies
  // above the table's last frequency, and the extended line gives 3 + 2 x 1.2566 + 0.9 = 6.413.
  EXPECT_NEAR(at(3, 1).real(), e[2].real(), 1e-4f);
}

TEST(Cintrp4, BilinearAcrossTheCell) {
  // CINTRP4 receives a bare pointer, so the table keeps the full column length of
  // kMostRaoFrequencies although four entries are used. Point (1, 2) therefore sits one whole
  // column after (1, 1).
  std::vector<std::complex<float>> table(static_cast<std::size_t>(kMostRaoFrequencies) * kMostRaoHeadings);
  const auto put = [&](int f, int a, std::complex<float> v) {
    table[static_cast<std::size_t>(f - 1 + (a - 1) * kMostRaoFrequencies)] = v;
  };
  put(1, 1, {1, 0});
  put(2, 1, {3, 2});
  put(1, 2, {5, 4});
  put(2, 2, {7, 6});
  const float w[] = {0.5f, 1.0f};
  const float a[] = {0.0f, 90.0f};
  std::complex<float> out;
  // Halfway in both directions the result is the mean of the corners: (1 + 3 + 5 + 7)/4 = 4 and (0
  // + 2 + 4 + 6)/4 = 3.
  CINTRP4(table.data(), w, a, 0.75f, 45.0f, out, 1, 1, 2, 2);
  EXPECT_EQ(out, std::complex<float>(4.0f, 3.0f));
  // On the upper corner the other three weights vanish, and that corner's value comes back
  // exactly.
  CINTRP4(table.data(), w, a, 1.0f, 90.0f, out, 1, 1, 2, 2);
  EXPECT_EQ(out, std::complex<float>(7.0f, 6.0f));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
