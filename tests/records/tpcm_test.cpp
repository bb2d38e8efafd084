// The case record's layout: every other name of a word reaches its word,
// named members read the words of a record whose every word holds its own
// number, the alternate views copy out and back, and the byte image survives
// a round trip. The offsets of the members themselves are
// checked at compile time (tpcm_layout.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The word (as an integer) that a member of any type starts with.
template <class T>
std::int32_t bits(const T& x) {
  // The bytes are copied rather than converted, so a float member of a numbered record gives back
  // the integer stored there. T must be at least four bytes long; passing an array reads its first
  // element.
  std::int32_t v;
  std::memcpy(&v, &x, 4);
  return v;
}

// A record on the heap whose word n holds n.
std::unique_ptr<TPCM> numbered_record() {
  // The record runs to more than 79,000 words of four bytes, over 300 KB, so it is kept on the
  // heap rather than in the test's stack frame.
  auto r = std::make_unique<TPCM>();
  // The number goes in as an integer whatever the type of the member at that word. Float members
  // therefore hold the bits of n and not the value n, and the tests must read them through bits().
  for (std::int32_t n = 1; n <= kTpcmWords; ++n) set_record_word(*r, n, n);
  return r;
}

// A row of the address test: the word number worked out from the accessor's reference beside the
// number the layout calls for, with the name for the failure message.
struct NamedWord {
  const char* name;
  std::int32_t word;     // where the accessor puts it
  std::int32_t expected;
};

// Only addresses are compared, so the record can stay zeroed. Each accessor has to return a
// reference into the record itself: a copy would lie at an address outside it and give a wrong
// word number.
TEST(TpcmLayout, EveryOtherNameReachesItsWord) {
  auto rec = std::make_unique<TPCM>();
  TPCM& r = *rec;
  // Word numbers count from 1 at the start of the record. An accessor that returns an array gives
  // the address of its first element, so BARPP stands at 2744 although it is 140 words long.
  auto at = [&r](const void* x) { return word_number(r, x); };
  // The two vessel blocks are 1234 words apart, so the second of each pair is the first plus 1234:
  // IVESL at 754 and 1988, TLROLL at 760 and 1994. The names starting with B reach the same second
  // block directly, so BLROLL is also at 1994.
  const std::vector<NamedWord> names = {
    {"IDUM", at(&r.IDUM()), 1},
    {"SIMTYP", at(&r.SIMTYP()), 2},
    {"MAXSHG", at(&r.MAXSHG()), 29},
    {"MAXSHT", at(&r.MAXSHT()), 30},
    {"CID1", at(&r.CID1()), 60},
    {"CID1P", at(&r.CID1P()), 60},
    {"CID2", at(&r.CID2()), 80},
    {"CID2P", at(&r.CID2P()), 80},
    {"LTABLE", at(&r.LTABLE()), 105},
    {"LODRAO", at(&r.LODRAO()), 106},
    {"CVERSN", at(&r.CVERSN()), 111},
    {"ITPCM30", at(&r.ITPCM30()), 154},
    {"NSEAHT", at(&r.NSEAHT()), 171},
    {"RTPCM0", at(&r.RTPCM0()), 442},
    {"SLO_PD_MIN", at(&r.SLO_PD_MIN()), 498},
    {"SLOHDG", at(&r.SLOHDG()), 715},
    {"MOOR_TOP", at(&r.MOOR_TOP()), 4976},
    {"N_MORCOM", at(&r.N_MORCOM()), 4976},
    {"LSTDYN", at(&r.LSTDYN()), 4979},
    {"LFLDLN", at(&r.LFLDLN()), 4980},
    {"LANCLN", at(&r.LANCLN()), 4981},
    {"DOHINGE", at(&r.DOHINGE()), 5018},
    {"LIN_DUM", at(&r.LIN_DUM()), 5427},
    {"SCOMP", at(&r.SCOMP()), 28582},
    {"XMCTR", at(&r.XMCTR()), 78390},
    {"YMCTR", at(&r.YMCTR()), 78391},
    {"ZMCTR", at(&r.ZMCTR()), 78392},
    {"IVESL", at(&r.v1.IVESL()), 754},
    {"IVESL (second)", at(&r.v2.IVESL()), 1988},
    {"TLROLL", at(&r.v1.TLROLL()), 760},
    {"TLROLL (second)", at(&r.v2.TLROLL()), 1994},
    {"TLBOW", at(&r.v1.TLBOW()), 761},
    {"TLBOW (second)", at(&r.v2.TLBOW()), 1995},
    {"TLKEEL", at(&r.v1.TLKEEL()), 762},
    {"TLKEEL (second)", at(&r.v2.TLKEEL()), 1996},
    {"TRLTYP", at(&r.v1.TRLTYP()), 763},
    {"TRLTYP (second)", at(&r.v2.TRLTYP()), 1997},
    {"TLSTRN", at(&r.v1.TLSTRN()), 764},
    {"TLSTRN (second)", at(&r.v2.TLSTRN()), 1998},
    {"TXWNDA", at(&r.v1.TXWNDA()), 1353},
    {"TXWNDA (second)", at(&r.v2.TXWNDA()), 2587},
    {"TYWNDA", at(&r.v1.TYWNDA()), 1355},
    {"TYWNDA (second)", at(&r.v2.TYWNDA()), 2589},
    {"TXCURA", at(&r.v1.TXCURA()), 1357},
    {"TXCURA (second)", at(&r.v2.TXCURA()), 2591},
    {"TYCURA", at(&r.v1.TYCURA()), 1359},
    {"TYCURA (second)", at(&r.v2.TYCURA()), 2593},
    {"TWNDCF", at(&r.v1.TWNDCF()), 1362},
    {"TWNDCF (second)", at(&r.v2.TWNDCF()), 2596},
    {"TCURCF", at(&r.v1.TCURCF()), 1363},
    {"TCURCF (second)", at(&r.v2.TCURCF()), 2597},
    {"TDISPL", at(&r.v1.TDISPL()), 1409},
    {"TDISPL (second)", at(&r.v2.TDISPL()), 2643},
    {"TVKB", at(&r.v1.TVKB()), 1410},
    {"TVKB (second)", at(&r.v2.TVKB()), 2644},
    {"TVKG", at(&r.v1.TVKG()), 1411},
    {"TVKG (second)", at(&r.v2.TVKG()), 2645},
    {"TDRAFT", at(&r.v1.TDRAFT()), 1412},
    {"TDRAFT (second)", at(&r.v2.TDRAFT()), 2646},
    {"TAWP", at(&r.v1.TAWP()), 1413},
    {"TAWP (second)", at(&r.v2.TAWP()), 2647},
    {"TPGYR", at(&r.v1.TPGYR()), 1414},
    {"TPGYR (second)", at(&r.v2.TPGYR()), 2648},
    {"TRGYR", at(&r.v1.TRGYR()), 1415},
    {"TRGYR (second)", at(&r.v2.TRGYR()), 2649},
    {"TYGYR", at(&r.v1.TYGYR()), 1416},
    {"TYGYR (second)", at(&r.v2.TYGYR()), 2650},
    {"TVKMT", at(&r.v1.TVKMT()), 1417},
    {"TVKMT (second)", at(&r.v2.TVKMT()), 2651},
    {"TVKML", at(&r.v1.TVKML()), 1418},
    {"TVKML (second)", at(&r.v2.TVKML()), 2652},
    {"TLWL", at(&r.v1.TLWL()), 1419},
    {"TLWL (second)", at(&r.v2.TLWL()), 2653},
    {"TBWL", at(&r.v1.TBWL()), 1420},
    {"TBWL (second)", at(&r.v2.TBWL()), 2654},
    {"TBILGR", at(&r.v1.TBILGR()), 1421},
    {"TBILGR (second)", at(&r.v2.TBILGR()), 2655},
    {"TTKEEL", at(&r.v1.TTKEEL()), 1422},
    {"TTKEEL (second)", at(&r.v2.TTKEEL()), 2656},
    {"TRKEEL", at(&r.v1.TRKEEL()), 1423},
    {"TRKEEL (second)", at(&r.v2.TRKEEL()), 2657},
    {"TDKEEL", at(&r.v1.TDKEEL()), 1424},
    {"TDKEEL (second)", at(&r.v2.TDKEEL()), 2658},
    {"TVFWD", at(&r.v1.TVFWD()), 1425},
    {"TVFWD (second)", at(&r.v2.TVFWD()), 2659},
    {"RTPCM8", at(&r.v1.RTPCM8()), 1463},
    {"RTPCM8 (second)", at(&r.v2.RTPCM8()), 2697},
    {"ENDHT", at(&r.v1.ENDHT()), 1663},
    {"ENDHT (second)", at(&r.v2.ENDHT()), 2897},
    {"TOWANG", at(&r.v1.TOWANG()), 1664},
    {"TOWANG (second)", at(&r.v2.TOWANG()), 2898},
    {"TCNTSP", at(&r.v1.TCNTSP()), 1665},
    {"TCNTSP (second)", at(&r.v2.TCNTSP()), 2899},
    {"ITPCM7", at(&r.v1.ITPCM7()), 1866},
    {"ITPCM7 (second)", at(&r.v2.ITPCM7()), 3100},
    {"ISURGE", at(&r.v1.ISURGE()), 1908},
    {"ISURGE (second)", at(&r.v2.ISURGE()), 3142},
    {"NUMTAB", at(&r.v1.NUMTAB()), 1915},
    {"NUMTAB (second)", at(&r.v2.NUMTAB()), 3149},
    {"BNACC", at(&r.BNACC()), 1988},
    {"BVESL", at(&r.BVESL()), 1988},
    {"IBUOY", at(&r.IBUOY()), 1988},
    {"BEMTY1", at(&r.BEMTY1()), 1989},
    {"BEMTY2", at(&r.BEMTY2()), 1990},
    {"BLACC", at(&r.BLACC()), 1991},
    {"BLVEL", at(&r.BLVEL()), 1992},
    {"BLDSP", at(&r.BLDSP()), 1993},
    {"BLROLL", at(&r.BLROLL()), 1994},
    {"BLBOW", at(&r.BLBOW()), 1995},
    {"BLKEEL", at(&r.BLKEEL()), 1996},
    {"BRLTYP", at(&r.BRLTYP()), 1997},
    {"BLSTRN", at(&r.BLSTRN()), 1998},
    {"BPTDMP", at(&r.BPTDMP()), 1999},
    {"BRLDMP", at(&r.BRLDMP()), 2000},
    {"BHVDMP", at(&r.BHVDMP()), 2001},
    {"BPTPRD", at(&r.BPTPRD()), 2002},
    {"BRLPRD", at(&r.BRLPRD()), 2003},
    {"BHVPRD", at(&r.BHVPRD()), 2004},
    {"BCRCOR", at(&r.BCRCOR()), 2005},
    {"BAVTP2", at(&r.BAVTP2()), 2006},
    {"BAVTP3", at(&r.BAVTP3()), 2007},
    {"BLCBRG", at(&r.BLCBRG()), 2008},
    {"BLWBRG", at(&r.BLWBRG()), 2009},
    {"BIARCO", at(&r.BIARCO()), 2010},
    {"BVSTYP", at(&r.BVSTYP()), 2011},
    {"BAXVSH", at(&r.BAXVSH()), 2012},
    {"BCTFBK", at(&r.BCTFBK()), 2013},
    {"BMRFBK", at(&r.BMRFBK()), 2014},
    {"BSGDMP", at(&r.BSGDMP()), 2015},
    {"BSWDMP", at(&r.BSWDMP()), 2016},
    {"BYWDMP", at(&r.BYWDMP()), 2017},
    {"BSGPRD", at(&r.BSGPRD()), 2018},
    {"BSWPRD", at(&r.BSWPRD()), 2019},
    {"BYWPRD", at(&r.BYWPRD()), 2020},
    {"BWVCOF", at(&r.BWVCOF()), 2021},
    {"BLSPM", at(&r.BLSPM()), 2022},
    {"BDEKUP", at(&r.BDEKUP()), 2023},
    {"BTPCM6_AV1", at(&r.BTPCM6_AV1()), 2024},
    {"B_SEMI_LIKE", at(&r.B_SEMI_LIKE()), 2025},
    {"BTPCM6_AV2", at(&r.BTPCM6_AV2()), 2026},
    {"BTPCM6", at(&r.BTPCM6()), 2034},
    {"BREALDUM1", at(&r.BREALDUM1()), 2138},
    {"BRACC", at(&r.BRACC()), 2139},
    {"BTOP2", at(&r.BTOP2()), 2586},
    {"BXWNDA", at(&r.BXWNDA()), 2587},
    {"BXWARM", at(&r.BXWARM()), 2588},
    {"BYWNDA", at(&r.BYWNDA()), 2589},
    {"BYWARM", at(&r.BYWARM()), 2590},
    {"BXCURA", at(&r.BXCURA()), 2591},
    {"BXCARM", at(&r.BXCARM()), 2592},
    {"BYCURA", at(&r.BYCURA()), 2593},
    {"BYCARM", at(&r.BYCARM()), 2594},
    {"BBOWCF", at(&r.BBOWCF()), 2595},
    {"BWNDCF", at(&r.BWNDCF()), 2596},
    {"BCURCF", at(&r.BCURCF()), 2597},
    {"BWVFCY", at(&r.BWVFCY()), 2598},
    {"BTRMDG", at(&r.BTRMDG()), 2599},
    {"BHELDG", at(&r.BHELDG()), 2600},
    {"BVWDFC", at(&r.BVWDFC()), 2601},
    {"BSTRNC", at(&r.BSTRNC()), 2602},
    {"BPITDM", at(&r.BPITDM()), 2603},
    {"BROLDM", at(&r.BROLDM()), 2604},
    {"BHEVDM", at(&r.BHEVDM()), 2605},
    {"BPITPD", at(&r.BPITPD()), 2606},
    {"BROLPD", at(&r.BROLPD()), 2607},
    {"BHEVPD", at(&r.BHEVPD()), 2608},
    {"BXSALM", at(&r.BXSALM()), 2609},
    {"BPNDRM", at(&r.BPNDRM()), 2610},
    {"BSGK", at(&r.BSGK()), 2611},
    {"BSWK", at(&r.BSWK()), 2612},
    {"BYWK", at(&r.BYWK()), 2613},
    {"BHVK", at(&r.BHVK()), 2614},
    {"BPTK", at(&r.BPTK()), 2615},
    {"BRLK", at(&r.BRLK()), 2616},
    {"BSGMDM", at(&r.BSGMDM()), 2617},
    {"BSWMDM", at(&r.BSWMDM()), 2618},
    {"BYWMDM", at(&r.BYWMDM()), 2619},
    {"BHVMDM", at(&r.BHVMDM()), 2620},
    {"BPTMDM", at(&r.BPTMDM()), 2621},
    {"BRLMDM", at(&r.BRLMDM()), 2622},
    {"BSIZE", at(&r.BSIZE()), 2623},
    {"BLODED", at(&r.BLODED()), 2624},
    {"BBOWWD", at(&r.BBOWWD()), 2625},
    {"BDFTPC", at(&r.BDFTPC()), 2626},
    {"BBOWCR", at(&r.BBOWCR()), 2627},
    {"BDSPPC", at(&r.BDSPPC()), 2628},
    {"BBOWWV", at(&r.BBOWWV()), 2629},
    {"BVSMAS", at(&r.BVSMAS()), 2630},
    {"BSRGMS", at(&r.BSRGMS()), 2631},
    {"SBWYMS", at(&r.SBWYMS()), 2632},
    {"BYAWMS", at(&r.BYAWMS()), 2633},
    {"BZXWRM", at(&r.BZXWRM()), 2634},
    {"BZYWRM", at(&r.BZYWRM()), 2635},
    {"BZXCRM", at(&r.BZXCRM()), 2636},
    {"BZYCRM", at(&r.BZYCRM()), 2637},
    {"BWVFCX", at(&r.BWVFCX()), 2638},
    {"BWVFCM", at(&r.BWVFCM()), 2639},
    {"BVGLDR", at(&r.BVGLDR()), 2640},
    {"BXSHDW", at(&r.BXSHDW()), 2641},
    {"BYSHDW", at(&r.BYSHDW()), 2642},
    {"BDISPL", at(&r.BDISPL()), 2643},
    {"BVKB", at(&r.BVKB()), 2644},
    {"BVKG", at(&r.BVKG()), 2645},
    {"BDRAFT", at(&r.BDRAFT()), 2646},
    {"BAWP", at(&r.BAWP()), 2647},
    {"BPGYR", at(&r.BPGYR()), 2648},
    {"BRGYR", at(&r.BRGYR()), 2649},
    {"BYGYR", at(&r.BYGYR()), 2650},
    {"BVKMT", at(&r.BVKMT()), 2651},
    {"BVKML", at(&r.BVKML()), 2652},
    {"BLWL", at(&r.BLWL()), 2653},
    {"BBWL", at(&r.BBWL()), 2654},
    {"BBILGR", at(&r.BBILGR()), 2655},
    {"BTKEEL", at(&r.BTKEEL()), 2656},
    {"BRKEEL", at(&r.BRKEEL()), 2657},
    {"BDKEEL", at(&r.BDKEEL()), 2658},
    {"BVFWD", at(&r.BVFWD()), 2659},
    {"BARP", at(&r.BARP()), 2660},
    {"BXVFRC", at(&r.BXVFRC()), 2669},
    {"BYVFRC", at(&r.BYVFRC()), 2670},
    {"BVSMOM", at(&r.BVSMOM()), 2671},
    {"BVSAN0", at(&r.BVSAN0()), 2672},
    {"BXVLOC", at(&r.BXVLOC()), 2673},
    {"BYVLOC", at(&r.BYVLOC()), 2674},
    {"BAXFRC", at(&r.BAXFRC()), 2675},
    {"BCDSYS", at(&r.BCDSYS()), 2676},
    {"BARDP1", at(&r.BARDP1()), 2677},
    {"BARDP2", at(&r.BARDP2()), 2678},
    {"BARDP", at(&r.BARDP()), 2679},
    {"BZVLOC", at(&r.BZVLOC()), 2693},
    {"BSPCF1", at(&r.BSPCF1()), 2694},
    {"BSFCM1", at(&r.BSFCM1()), 2695},
    {"BFXDP1", at(&r.BFXDP1()), 2696},
    {"BARP2", at(&r.BARP2()), 2697},
    {"BMXDP1", at(&r.BMXDP1()), 2697},
    {"BARPP0", at(&r.BARPP0()), 2698},
    {"BARPP", at(&r.BARPP()), 2744},
    {"BCG_to_Midship", at(&r.BCG_to_Midship()), 2884},
    {"BACCZDIST", at(&r.BACCZDIST()), 2885},
    {"BXCURNTDN", at(&r.BXCURNTDN()), 2886},
    {"BXCURNTUP", at(&r.BXCURNTUP()), 2887},
    {"BYCURNTDN", at(&r.BYCURNTDN()), 2888},
    {"BYCURNTUP", at(&r.BYCURNTUP()), 2889},
    {"BMUNKFAC1", at(&r.BMUNKFAC1()), 2890},
    {"BMUNKFAC2", at(&r.BMUNKFAC2()), 2891},
    {"BMUNKFAC3", at(&r.BMUNKFAC3()), 2892},
    {"BWVDGCX", at(&r.BWVDGCX()), 2893},
    {"BWVDGCY", at(&r.BWVDGCY()), 2894},
    {"BWVDGCM", at(&r.BWVDGCM()), 2895},
    {"BVWDRGFC", at(&r.BVWDRGFC()), 2896},
    {"BLNHT", at(&r.BLNHT()), 2897},
    {"BLNANG", at(&r.BLNANG()), 2898},
    {"BCNTSP", at(&r.BCNTSP()), 2899},
    {"BDWTNS", at(&r.BDWTNS()), 2900},
    {"BAR2", at(&r.BAR2()), 2901},
    {"BAR3", at(&r.BAR3()), 2902},
    {"BAR4", at(&r.BAR4()), 2903},
    {"BAR5", at(&r.BAR5()), 2904},
    {"BYWINC", at(&r.BYWINC()), 2905},
    {"BEQLYW", at(&r.BEQLYW()), 2906},
    {"BOFINC", at(&r.BOFINC()), 2907},
    {"BAR9", at(&r.BAR9()), 2908},
    {"BTLOAD", at(&r.BTLOAD()), 2909},
    {"BSGLFD", at(&r.BSGLFD()), 2910},
    {"BSWLFD", at(&r.BSWLFD()), 2911},
    {"BYWLFD", at(&r.BYWLFD()), 2912},
    {"BAR14", at(&r.BAR14()), 2913},
    {"BAR15", at(&r.BAR15()), 2914},
    {"BAR16", at(&r.BAR16()), 2915},
    {"BAR17", at(&r.BAR17()), 2916},
    {"BAR18", at(&r.BAR18()), 2917},
    {"BAR19", at(&r.BAR19()), 2918},
    {"BAR20", at(&r.BAR20()), 2919},
    {"BAXFOR", at(&r.BAXFOR()), 2920},
    {"BAXTRQ", at(&r.BAXTRQ()), 3010},
    {"BILP", at(&r.BILP()), 3100},
    {"BIL1", at(&r.BIL1()), 3140},
    {"BIL2", at(&r.BIL2()), 3141},
    {"BSURGE", at(&r.BSURGE()), 3142},
    {"BYWTBL", at(&r.BYWTBL()), 3143},
    {"BAXTBL", at(&r.BAXTBL()), 3144},
    {"BIDMP", at(&r.BIDMP()), 3145},
    {"LBSWDP", at(&r.LBSWDP()), 3146},
    {"LBYWDP", at(&r.LBYWDP()), 3147},
    {"BMXTAB", at(&r.BMXTAB()), 3148},
    {"BNMTAB", at(&r.BNMTAB()), 3149},
    {"BIL10", at(&r.BIL10()), 3150},
    {"BIL11", at(&r.BIL11()), 3151},
    {"BIL12", at(&r.BIL12()), 3152},
    {"BIL13", at(&r.BIL13()), 3153},
    {"BLQUAS", at(&r.BLQUAS()), 3154},
    {"BLDYN", at(&r.BLDYN()), 3155},
    {"BIL16", at(&r.BIL16()), 3156},
    {"BIL17", at(&r.BIL17()), 3157},
    {"BIANC", at(&r.BIANC()), 3158},
    {"BIL20", at(&r.BIL20()), 3159},
    {"BILP8", at(&r.BILP8()), 3160},
    {"NCATN", at(&r.catn.NCATN()), 78636},
    {"ND", at(&r.catn.ND()), 78790},
    {"ROTCTR", at(&r.catn.ROTCTR()), 78932},
    {"FRCVEC", at(&r.catn.FRCVEC()), 79337},
    {"OFFGEN", at(&r.catn.OFFGEN()), 79397},
  };
  // The checks don't stop at the first failure, so one run lists every name that has moved.
  for (const auto& n : names) EXPECT_EQ(n.word, n.expected) << n.name;
}

// Complements the address test: here the members are read, so the type and the index order of the
// arrays count as well. Integer members are compared directly and float members through their
// bits.
TEST(TpcmLayout, NamedMembersReadTheirWords) {
  auto rec = numbered_record();
  // Reading through a const reference makes every access below use the const form of the
  // accessors.
  const TPCM& r = *rec;
  struct Case {
    const char* name;
    std::int32_t got;
    std::int32_t word;
  };
  // The first index runs fastest in all the tables. RACC has 3 words per column, so RACC(2,10) is
  // 905 + 1 + 3 x 9 = 933. LINTYP has 151 per column, so LINTYP(151,150) is 5427 + 150 + 151 x 149
  // = 28076. For ISCOMP(2,25,150) the sum is 28582 + 1 + 2 x 24 + 50 x 149 = 36081. First and last
  // elements are used in many rows, because a wrong extent shows up there.
  const Case cases[] = {
      // top-level and environment
      {"NTOGO", r.NTOGO, 1},
      {"IDUM(1)", r.IDUM()(1), 1},
      {"SIMTYP", r.SIMTYP(), 2},
      {"DAT_ID", r.DAT_ID, 15},
      {"reserved 13", r.reserved_8_13(6), 13},
      {"MOTION(6)", r.MOTION(6), 59},
      {"IDENT1(1)", r.IDENT1(1), 60},
      {"IDENT2(20)", r.IDENT2(20), 99},
      {"IVERSN", r.IVERSN, 111},
      {"CMPUTR", r.CMPUTR, 121},
      {"LEGACY_ID", r.LEGACY_ID, 154},
      {"ITPCM30(1)", r.ITPCM30()(1), 154},
      {"VERNO", bits(r.VERNO), 217},
      {"T(100)", bits(r.T(100)), 417},
      {"RTPCM0(4)", bits(r.RTPCM0()(4)), 445},
      {"DEPTH", bits(r.DEPTH), 446},
      {"SLO_PD_MIN", bits(r.SLO_PD_MIN()), 498},
      {"RTPCM1(2)", bits(r.RTPCM1(2)), 499},
      {"RTPCM2(200)", bits(r.RTPCM2(200)), 699},
      {"LBACK", r.LBACK, 700},
      {"EDUNIT", r.EDUNIT, 703},
      {"SEAHDG(1)", bits(r.SEAHDG(1)), 714},
      {"SLOHDG(1)", bits(r.SLOHDG()(1)), 715},
      {"SLOHDG(39)", bits(r.SLOHDG()(39)), 753},
      {"TOPCOM_LAST", r.TOPCOM_LAST, 1987},
      // the first vessel's block
      {"NACC", r.v1.NACC, 754},
      {"IVESL(1)", r.v1.IVESL()(1), 754},
      {"LSPM", r.v1.LSPM, 788},
      {"ITPCM6(104)", r.v1.ITPCM6(104), 903},
      {"RACC(1,1)", bits(r.v1.RACC(1, 1)), 905},
      {"RACC(2,10)", bits(r.v1.RACC(2, 10)), 905 + 1 + 3 * 9},
      {"RACC(3,149)", bits(r.v1.RACC(3, 149)), 1351},
      {"TDRAFT", bits(r.v1.TDRAFT()), 1412},
      {"RTPCM8(1)", bits(r.v1.RTPCM8()(1)), 1463},
      {"AUXTRQ(90)", bits(r.v1.AUXTRQ(90)), 1865},
      {"ITPCM7(1)", r.v1.ITPCM7()(1), 1866},
      {"NUMTAB", r.v1.NUMTAB(), 1915},
      {"ITPCM9(61)", r.v1.ITPCM9(61), 1986},
      // the second vessel: its own names and the block's names
      {"BNACC", r.BNACC(), 1988},
      {"BVESL(1)", r.BVESL()(1), 1988},
      {"v2.NACC", r.v2.NACC, 1988},
      {"B_SEMI_LIKE", r.B_SEMI_LIKE(), 2025},
      {"BTPCM6_AV2(1)", r.BTPCM6_AV2()(1), 2026},
      {"BTPCM6_AV2(8)", r.BTPCM6_AV2()(8), 2033},
      {"BRACC(3,149)", bits(r.BRACC()(3, 149)), 2585},
      {"SBWYMS", bits(r.SBWYMS()), 2632},
      {"BDRAFT", bits(r.BDRAFT()), 2646},
      {"v2.TDRAFT", bits(r.v2.TDRAFT()), 2646},
      {"BARP(1)", bits(r.BARP()(1)), 2660},
      {"BARP(9)", bits(r.BARP()(9)), 2668},
      {"BARDP(14)", bits(r.BARDP()(14)), 2692},
      {"BARP2(1)", bits(r.BARP2()(1)), 2697},
      {"BARPP0(46)", bits(r.BARPP0()(46)), 2743},
      {"BARPP(140)", bits(r.BARPP()(140)), 2883},
      {"BAR9", bits(r.BAR9()), 2908},
      {"BILP(40)", r.BILP()(40), 3139},
      {"BNMTAB", r.BNMTAB(), 3149},
      {"BILP8(61)", r.BILP8()(61), 3220},
      // hull members
      {"NAVBL(1)", r.NAVBL(1), 3221},
      {"BOTTYP(50)", r.BOTTYP(50), 3357},
      {"NCYL", r.NCYL, 3661},
      {"RCYLB(3,50)", bits(r.RCYLB(3, 50)), 3825},
      {"DIAMS(2,3)", bits(r.DIAMS(2, 3)), 4026 + 1 + 3 * 2},
      {"EXTRA(199)", bits(r.EXTRA(199)), 4974},
      {"SEMCOM_LAST", bits(r.SEMCOM_LAST), 4975},
      // mooring and towline
      {"LODFRE", r.LODFRE, 4976},
      {"N_MORCOM(1)", r.N_MORCOM()(1), 4976},
      {"LANCLN", r.LANCLN(), 4981},
      {"DOHINGE", r.DOHINGE(), 5018},
      {"IDUM0(109)", r.IDUM0(109), 5126},
      {"LINTYP(2,3)", r.LINTYP(2, 3), 5427 + 1 + 151 * 2},
      {"LINTYP(151,150)", r.LINTYP(151, 150), 28076},
      {"NTYP", r.NTYP, 28227},
      {"ISCOMP(2,25,150)", r.ISCOMP(2, 25, 150), 36081},
      {"SLEN_DUM(1)", r.SLEN_DUM()(1), 36082},
      {"SLEN(25,150)", bits(r.SLEN(25, 150)), 39831},
      {"ALPHA(2,4,5)", bits(r.ALPHA(2, 4, 5)), 47332 + 1 + 3 * 3 + 75 * 4},
      {"ALPHA(3,25,150)", bits(r.ALPHA(3, 25, 150)), 58581},
      {"RFLD(3,150)", bits(r.RFLD(3, 150)), 62931},
      {"ANGDEP(1)", bits(r.ANGDEP(1)), 77932},
      {"XMCTR", bits(r.XMCTR()), 78390},
      {"ZMCTR", bits(r.ZMCTR()), 78392},
      {"DUMCOM(217)", bits(r.DUMCOM(217)), 78633},
      {"MORCOM_LAST0", r.MORCOM_LAST0, 78634},
      {"MORCOM_LAST", r.MORCOM_LAST, 78635},
      // catenary system, the record's own view
      {"NCATN", r.catn.NCATN(), 78636},
      {"ND", r.catn.ND(), 78790},
      {"OFFL(50)", bits(r.catn.OFFL(50)), 78853},
      {"ROTCTR(3)", bits(r.catn.ROTCTR()(3)), 78934},
      {"FRCVEC(30)", bits(r.catn.FRCVEC()(30)), 79366},
      {"LAST_CATNCOM0", r.catn.LAST_CATNCOM0, 79675},
      {"LAST_CATNCOM", r.catn.LAST_CATNCOM, 79676},
  };
  // A wrong offset reports the word that was really read, which tells how far the member has
  // shifted.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.word) << c.name;
}

// The same storage is written as text and read as integers, and also as one long text and as
// four-character pieces. The integer constants hold for a machine that stores the low byte first.
TEST(TpcmLayout, TextViewsShareTheIntegerWords) {
  auto rec = std::make_unique<TPCM>();
  TPCM& r = *rec;
  // The assignment fills the rest of the 80 characters with blanks, which is why piece 3 and the
  // last integer word, IDENT1(20), are checked for blanks below.
  r.CID1P() = "ABCDEFGH";
  EXPECT_EQ(r.CID1()(1).view(), "ABCD");
  EXPECT_EQ(r.CID1()(2).view(), "EFGH");
  EXPECT_EQ(r.CID1()(3).view(), "    ");
  // Characters in storage order: the first is the low byte of a word here.
  EXPECT_EQ(r.IDENT1(1), 0x44434241);
  // Four blanks of 0x20 each; this is word 79, the last one of the first title line.
  EXPECT_EQ(r.IDENT1(20), 0x20202020);
  // IDENT2 starts at the next word, 80, and must still be zero: the blank padding has to end with
  // the field.
  EXPECT_EQ(r.IDENT2(1), 0);
  r.CID2()(20) = "WXYZ";
  // Piece 20 starts after 19 pieces of four characters, at position 76 counted from 0, and fills
  // the line to its end.
  EXPECT_EQ(r.CID2P().view().substr(76), "WXYZ");
  r.CVERSN() = "6.8 ";
  // Read from the low byte up, the bytes are 36 for the 6, 2e for the point, 38 for the 8 and 20
  // for the blank.
  EXPECT_EQ(r.IVERSN, 0x20382e36);
  // A subline name takes the two integer words of its element.
  r.SCOMP()(3, 7) = "CHAIN";
  // The position of element (3, 7) is taken from its address, so that it can be set against the
  // index formula in the next line.
  const std::int32_t w = word_number(r, &r.SCOMP()(3, 7));
  // Each name takes two words and a line has 25 of them, so (3, 7) lies 2 + 25 x 6 = 152 names
  // after the first: 28582 + 304 = 28886.
  EXPECT_EQ(w, 28582 + 2 * (2 + 25 * 6));
  // The two references have different types, so both are turned into plain addresses before they
  // are compared.
  EXPECT_EQ(static_cast<const void*>(&r.ISCOMP(1, 3, 7)), static_cast<const void*>(&r.SCOMP()(3, 7)));
  EXPECT_EQ(r.ISCOMP(1, 3, 7), 0x49414843);  // "CHAI"
  // CHAIN has five letters: the second word of the name gets the N in its low byte and three
  // blanks of padding.
  EXPECT_EQ(r.ISCOMP(2, 3, 7), 0x2020204e);  // "N   "
}

// The names that view one word as an array of one element keep that shape,
// whatever type of word they view.
template <class A>
std::size_t extent_of(const A&) {
  // The size is asked of the type and not of the object, so A must have a static size(). What is
  // tested is therefore the declared shape of the view.
  return A::size();
}

// The address test can't tell a single word from an array of one, since both start at the same
// place. Indexed uses such as SLEN_DUM()(1) depend on the array form, so the extent is checked
// here on its own.
TEST(TpcmLayout, OneWordArrayNamesAreArraysOfOne) {
  auto rec = std::make_unique<TPCM>();
  const TPCM& r = *rec;
  struct Case {
    const char* name;
    std::size_t extent;
  };
  const Case cases[] = {
      {"IDUM", extent_of(r.IDUM())},         {"ITPCM30", extent_of(r.ITPCM30())},
      {"IVESL", extent_of(r.v1.IVESL())},    {"RTPCM8", extent_of(r.v1.RTPCM8())},
      {"ITPCM7", extent_of(r.v1.ITPCM7())},  {"BVESL", extent_of(r.BVESL())},
      {"IBUOY", extent_of(r.IBUOY())},       {"BARP2", extent_of(r.BARP2())},
      {"N_MORCOM", extent_of(r.N_MORCOM())}, {"LIN_DUM", extent_of(r.LIN_DUM())},
      {"SLEN_DUM", extent_of(r.SLEN_DUM())},
  };
  // The size is 1 for integer and float views alike; a view widened to more words would keep its
  // address and fail only here.
  for (const auto& c : cases) EXPECT_EQ(c.extent, 1u) << c.name;
}

// SLEN is a float table, while SLEN_DUM gives its first word as an integer. The test goes both
// ways: a length is stored and its bits are read, then bits are stored and the length is read.
TEST(TpcmLayout, SlenDumIsTheBitsOfTheFirstLength) {
  auto rec = std::make_unique<TPCM>();
  TPCM& r = *rec;
  r.SLEN(1, 1) = 1.0f;
  // 0x3f800000 is the pattern of 1.0 in IEEE single precision, and 0x40000000 in the next step is
  // that of 2.0. A conversion by value would give 1 instead.
  EXPECT_EQ(r.SLEN_DUM()(1), 0x3f800000);
  // Writing goes through a setter that takes a whole array of one element, not through the value
  // that SLEN_DUM() returns.
  r.set_SLEN_DUM(FArray<std::int32_t, 1>{{0x40000000}});
  EXPECT_EQ(r.SLEN(1, 1), 2.0f);
  // The neighbour must still be zero, which shows that the setter writes one word and no more.
  EXPECT_EQ(r.SLEN(2, 1), 0.0f);
}

// This view lays other names over words 78636 to 79676. It is a separate object: the getter copies
// the words out, and changes reach the record only when the setter copies them back.
TEST(TpcmLayout, StaticMooringViewCopiesOutAndBack) {
  auto rec = numbered_record();
  TPCM& r = *rec;
  StaticMooringView v = r.static_mooring_view();
  // The view starts at the same word as NCATN in the catenary names, so the two sets of names
  // describe the same storage and writing one changes the other.
  EXPECT_EQ(v.HEQ, 78636);
  EXPECT_EQ(v.NOFFL(1), 78642);
  EXPECT_EQ(v.NLAT, 78742);
  EXPECT_EQ(v.NTO, 78745);
  EXPECT_EQ(v.JOBNO, 78757);
  EXPECT_EQ(bits(v.SLOPE), 78774);
  // OFFL is 50 by 8, 400 words from 78776 to 79175, with the first index fastest. Its element (2,
  // 3) is therefore 78776 + 1 + 50 x 2 = 78877.
  EXPECT_EQ(bits(v.OFFL(1, 1)), 78776);
  EXPECT_EQ(bits(v.OFFL(50, 8)), 79175);
  EXPECT_EQ(bits(v.OFFL(2, 3)), 78776 + 1 + 50 * 2);
  EXPECT_EQ(v.MAXOFL, 79426);
  // The last element of STMDUM falls on the last word of the record, so the view reaches exactly
  // to the record's end.
  EXPECT_EQ(v.STMDUM(232), 79676);

  // The unit conversion scales OFFL in this view and puts it back: only those
  // words change, and the catenary view sees the new bits.
  for (auto& x : v.OFFL) x = 2.5f;
  // The setter writes the whole view back, not just OFFL. The words that were not touched must
  // therefore survive the trip out and back bit for bit.
  r.set_static_mooring_view(v);
  // Every word of the record is checked, including those before the view, so a write that strays
  // outside it is found too.
  for (std::int32_t n = 1; n <= kTpcmWords; ++n) {
    // These bounds are the first and last words of OFFL, as checked above: 79175 - 78776 + 1 = 400
    // words.
    const bool offl = n >= 78776 && n <= 79175;
    // Stops at the first wrong word: a shifted copy would otherwise report thousands of failures.
    // The number printed shows where the damage begins.
    ASSERT_EQ(record_word(r, n), offl ? bits(2.5f) : n) << "word " << n;
  }
  // Word 79087 is 311 words after the start of OFFL, which is 6 x 50 + 11, so it is OFFL(12, 7) in
  // the other view. The catenary name must now show the bits of 2.5 there.
  EXPECT_EQ(bits(r.catn.AVCATN5(1)), bits(2.5f));  // word 79087
}

// This view covers words 1988 to 3220, the same 1233 words as the second vessel's block. Storing
// it replaces whatever the second vessel's names held, so the two uses can't keep separate data in
// one record.
TEST(TpcmLayout, SingleAnchorLegViewCopiesOutAndBack) {
  auto rec = numbered_record();
  TPCM& r = *rec;
  // Like the static mooring view, this is a copy: the record does not change until the setter is
  // called.
  SingleAnchorLegView v = r.single_anchor_leg_view();
  EXPECT_EQ(v.LODFRE_SLM, 1988);
  EXPECT_EQ(v.NELEM, 2006);
  // IFREE begins at 2009 and LMOMT ends at 2088. First and last elements are checked for the
  // arrays, so an array of the wrong length shifts a later member and is noticed.
  EXPECT_EQ(v.IFREE(1), 2009);
  EXPECT_EQ(v.LMOMT(40), 2088);
  EXPECT_EQ(bits(v.SSALM(2)), 2092);
  EXPECT_EQ(bits(v.SLEN(1)), 2093);
  EXPECT_EQ(bits(v.GYRAD(40)), 2372);
  EXPECT_EQ(bits(v.YOKVES), 2376);
  EXPECT_EQ(bits(v.COFDMP), 2458);
  EXPECT_EQ(bits(v.R13), 2459);
  EXPECT_EQ(bits(v.R20), 2466);
  EXPECT_EQ(v.JD3, 2469);
  EXPECT_EQ(v.JD6, 2472);
  EXPECT_EQ(v.JD10, 2476);
  EXPECT_EQ(v.ISLMS4(20), 2636);
  EXPECT_EQ(v.LPERCN, 2637);
  // The last of the 583 words of SEMFIL is word 3220, the end of the second vessel's block; NAVBL
  // starts at the next word.
  EXPECT_EQ(v.SEMFIL(583), 3220);

  v.TMASS(40) = -1.0f;  // word 2252
  // The whole view goes back into the record, although only one of its words has been changed.
  r.set_single_anchor_leg_view(v);
  EXPECT_EQ(record_word(r, 2252), bits(-1.0f));
  // The words on either side of 2252 must keep their numbers, so the changed element went to
  // exactly one place.
  EXPECT_EQ(record_word(r, 2251), 2251);
  EXPECT_EQ(record_word(r, 2253), 2253);
  // Three words at the edges: 1988 is the first one the view covers and comes back unchanged,
  // while 1987 and 3221 lie just outside and must not have been written.
  EXPECT_EQ(r.v2.NACC, 1988);
  EXPECT_EQ(r.TOPCOM_LAST, 1987);
  EXPECT_EQ(r.NAVBL(1), 3221);
}

// The blocks are plain runs of bytes over part of the record, so each is checked by its length and
// by the word numbers found at its ends.
TEST(TpcmLayout, BlocksOfWords) {
  auto rec = numbered_record();
  TPCM& r = *rec;
  auto aux = r.AUXDUM();
  // From word 1988 to 4975 there are 4975 - 1988 + 1 = 2988 words. The assertion stops the test on
  // a wrong size, before the copies below read from the block.
  ASSERT_EQ(aux.size(), 2988u * 4);
  std::int32_t first, last;
  // The block gives bytes, so an integer is taken out with a four-byte copy; the last word begins
  // four bytes before the end.
  std::memcpy(&first, aux.data(), 4);
  std::memcpy(&last, aux.data() + aux.size() - 4, 4);
  EXPECT_EQ(first, 1988);
  EXPECT_EQ(last, 4975);
  auto nav = r.NAVBLQ();
  // This block ends at word 3220 and has 1233 words, so it starts at word 1988 and is the second
  // vessel's block alone.
  ASSERT_EQ(nav.size(), 1233u * 4);
  std::memcpy(&last, nav.data() + nav.size() - 4, 4);
  EXPECT_EQ(last, 3220);
  // The mooring section runs from word 4976 to 78635, which makes 73660 words.
  EXPECT_EQ(record_bytes(r, kMorcomWords).size(), 73660u * 4);
}

// The data file is the image of the leading words: this program's files carry
// words 1 to 78635, a file of the top-level section alone words 1 to 1987.
TEST(TpcmGlobal, ResetZeroesEveryWord) {
  // Every byte is made nonzero first, so a part that the reset passes over can't look cleared
  // merely because it was zero before.
  std::memset(&tpcm, 0xA5, sizeof tpcm);
  reset_tpcm();
  // The vector starts with all its bytes zero and has the size of the record, so one comparison
  // covers the whole record, including the words after 78635.
  std::vector<std::byte> zero(sizeof tpcm);
  EXPECT_EQ(std::memcmp(&tpcm, zero.data(), zero.size()), 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
