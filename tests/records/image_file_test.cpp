// The case record saved as a data file and read back: a record whose every
// word holds its own number goes to disk word for word and returns unchanged,
// and a shorter file fills only the words it holds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "util/diskio.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

TEST(TpcmFile, NumberedRecordRoundTripsThroughTheDataFile) {
  ConsoleSession s;
  auto out = std::make_unique<TPCM>();
  for (std::int32_t n = 1; n <= kTpcmWords; ++n) set_record_word(*out, n, n);
  std::int32_t ntogo = 78635;
  std::int32_t ierr = -1;
  DISKIO(0, ntogo, "HARDAT", 1, ierr, image_words(*out), kComputerCode);
  ASSERT_EQ(ierr, 0);
  std::string bytes = ConsoleSession::read_file("HARDAT");
  ASSERT_EQ(bytes.size(), 314540u);
  EXPECT_EQ(std::memcmp(bytes.data(), out.get(), bytes.size()), 0);

  auto back = std::make_unique<TPCM>();
  std::int32_t count = 78635;
  DISKIO(1, count, "HARDAT", 1, ierr, image_words(*back), kComputerCode);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(count, 78635);
  EXPECT_EQ(std::memcmp(back.get(), out.get(), 4 * 78635), 0);
  EXPECT_EQ(back->NTOGO, 1);
  EXPECT_EQ(back->v2.NACC, 1988);
  EXPECT_EQ(back->MORCOM_LAST, 78635);
  // The catenary-system section is not in the file and keeps what it held.
  EXPECT_EQ(record_word(*back, 78636), 0);
  EXPECT_EQ(back->catn.NULNET, 0);
  EXPECT_EQ(back->catn.LAST_CATNCOM, 0);
}

TEST(TpcmFile, AFileOfTheTopLevelSectionFillsThatSectionOnly) {
  ConsoleSession s;
  auto out = std::make_unique<TPCM>();
  for (std::int32_t n = 1; n <= kTpcmWords; ++n) set_record_word(*out, n, n);
  std::int32_t ntogo = kTopcomWords.last;
  std::int32_t ierr = -1;
  DISKIO(0, ntogo, "CORDAT", 1, ierr, image_words(*out), kComputerCode);
  ASSERT_EQ(ierr, 0);

  auto back = std::make_unique<TPCM>();
  std::memset(back.get(), 0x55, sizeof(TPCM));
  std::int32_t count = 78635;
  DISKIO(1, count, "CORDAT", 1, ierr, image_words(*back), kComputerCode);
  EXPECT_EQ(ierr, kDiskioCountOrRead);
  EXPECT_EQ(count, 1987);
  EXPECT_EQ(std::memcmp(back.get(), out.get(), 4 * 1987), 0);
  EXPECT_EQ(back->TOPCOM_LAST, 1987);
  EXPECT_EQ(back->BNACC(), 0x55555555);
  EXPECT_EQ(back->MORCOM_LAST, 0x55555555);
}

TEST(LowcofFile, CoefficientRecordRoundTrips) {
  ConsoleSession s;
  LOWCOF out{};
  auto w = image_words(out);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = static_cast<std::int32_t>(i + 1);
  ASSERT_EQ(w.size(), 680u);
  std::int32_t n = 680, ierr = -1;
  DISKIO(0, n, "LOWDAT", 1, ierr, w, kComputerCode);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ConsoleSession::read_file("LOWDAT").size(), 2720u);
  LOWCOF back{};
  DISKIO(1, n, "LOWDAT", 1, ierr, image_words(back), kComputerCode);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(std::memcmp(&back, &out, sizeof out), 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
