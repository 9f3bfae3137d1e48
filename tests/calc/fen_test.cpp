#include "calc/fen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace calc {
namespace {

Fen FenOf(const std::string& digits) { return Fen::FromDigits(digits); }

DecimalNumber Decimal(const std::string& text) { return ReadDecimal(text).value(); }

TEST(Fen, AmountsAsTypedComeToTheFenHalvesAwayFromZero) {
  const struct {
    const char* wan;
    std::string fen;
  } loans[] = {{"10", "10000000"},
               {"12.3456789", "12345679"},
               {"12.3456784", "12345678"},
               {"-0.0000005", "-1"},
               {"1.7976931348623158e304", "17976931348623158" + std::string(294, '0')}};
  for (const auto& loan : loans) {
    EXPECT_EQ(FenOfWan(Decimal(loan.wan)).ToString(), loan.fen) << loan.wan;
  }
  EXPECT_EQ(FenOfYuan(Decimal("8,533.735")).ToString(), "853374");
  EXPECT_EQ(FenOfYuan(Decimal("5,307.27")).ToString(), "530727");
}

TEST(Fen, InterestOfAMonthToTheFen) {
  const auto interest = [](const char* owed, const char* percent) {
    return MonthlyRate(Decimal(percent)).InterestOn(FenOf(owed)).ToString();
  };
  EXPECT_EQ(interest("10000000", "0.3675"), "36750");
  // 100 万 at 0.408333333333: 4,083.33333333 yuan.
  EXPECT_EQ(interest("100000000", "0.408333333333"), "408333");
  EXPECT_EQ(interest("1", "50"), "1");
  EXPECT_EQ(interest("1", "49.99"), "0");
  EXPECT_EQ(interest("100", "1e-400"), "0");
  EXPECT_EQ(interest("3", "1e3"), "30");
  EXPECT_EQ(interest("100", "-0.5"), "-1");
}

TEST(Fen, YuanAsACellHoldsThem) {
  EXPECT_EQ(YuanOf(FenOf("853373")), 8533.73);
  EXPECT_EQ(YuanOf(Fen(-1)), -0.01);
  // Past 2^53 fen, where a double no longer holds every fen.
  EXPECT_EQ(YuanOf(FenOf("9007199254740993")), 90071992547409.93);
  EXPECT_EQ(YuanOf(FenOf("123456789012345678901")), 1234567890123456789.01);
  EXPECT_EQ(YuanOf(FenOf("17976931348623158" + std::string(294, '0'))), DBL_MAX);
  EXPECT_EQ(YuanOf(FenOf("18" + std::string(309, '0'))), std::nullopt);
}

}  // namespace
}  // namespace calc
