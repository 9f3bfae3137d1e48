#include "schedule/prepayment_sheet.h"

#include <gtest/gtest.h>

#include "schedule/schedule_workbook.h"
#include "support/recording_log.h"

namespace schedule {
namespace {

// The window's fields after start-up: 10 万 over one year at 0.3675.
ScheduleInputs OneYear() {
  ScheduleInputs inputs;
  inputs.amountText = "10";
  inputs.rateText = "0.3675";
  inputs.paymentText = "8,533.73";
  inputs.totalText = "102404.81";
  inputs.interestText = "2404.81";
  inputs.termIndex = 0;
  inputs.termEntryText = "1年";
  inputs.makerWebAddress = "https://www.varnelo.example/";
  inputs.today = {2026, 1, 31};
  return inputs;
}

ScheduleInputs ThirtyYears() {
  ScheduleInputs inputs = OneYear();
  inputs.paymentText = "501.35";
  inputs.totalText = "180486.64";
  inputs.interestText = "80486.64";
  inputs.termIndex = 29;
  inputs.termEntryText = "30年";
  return inputs;
}

sheet::CellValue ValueAt(const sheet::Sheet& sheet, int row, int column) {
  const sheet::Cell* cell = sheet.Find(row, column);
  return cell ? cell->value : sheet::CellValue{};
}

TEST(PrepaymentSheet, StandsLastBehindTheTableWhichStaysInFront) {
  RecordingLog log;
  const auto book = BuildScheduleWorkbook(OneYear(), {}, log);
  ASSERT_GE(book.sheets.size(), 2u);
  EXPECT_EQ(book.sheets.back().name, "提前还款");
  EXPECT_EQ(book.active, 0u);
  EXPECT_TRUE(log.reasons.empty());
}

struct DefaultsCase {
  const char* name;
  ScheduleInputs inputs;
  double month;
  double amount;
};

void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

class Defaults : public testing::TestWithParam<DefaultsCase> {};

TEST_P(Defaults, ShowTheEffectAtOnce) {
  RecordingLog log;
  const auto sheet = BuildPrepaymentSheet(GetParam().inputs, {}, log);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(ValueAt(*sheet, 8, 2), sheet::CellValue{GetParam().month});
  EXPECT_EQ(ValueAt(*sheet, 9, 2), sheet::CellValue{GetParam().amount});
  EXPECT_EQ(ValueAt(*sheet, 10, 2), sheet::CellValue{std::string("缩短年限")});
  EXPECT_EQ(ValueAt(*sheet, 12, 2), sheet::CellValue{std::string()}) << "no message";
}

ScheduleInputs OddAmount() {
  ScheduleInputs inputs = ThirtyYears();
  inputs.amountText = "3.3333333";
  inputs.paymentText = "167.12";
  return inputs;
}

// Halfway through a loan of one year, after the first year of a longer one; a tenth of the loan
// to the fen.
INSTANTIATE_TEST_SUITE_P(Terms, Defaults,
                         testing::Values(DefaultsCase{"one year", OneYear(), 6, 10000},
                                         DefaultsCase{"thirty years", ThirtyYears(), 12, 10000},
                                         DefaultsCase{"an odd amount", OddAmount(), 12, 3333.33}));

TEST(PrepaymentSheet, IsTheSameOnADesktopThatWritesDecimalsWithAComma) {
  calc::NumberConventions german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  ScheduleInputs inputs = ThirtyYears();
  inputs.rateText = "0,3675";
  inputs.paymentText = "501,35";
  inputs.totalText = "180486,64";
  inputs.interestText = "80486,64";
  RecordingLog log;
  const auto onGerman = BuildPrepaymentSheet(inputs, german, log);
  const auto onChinese = BuildPrepaymentSheet(ThirtyYears(), {}, log);
  ASSERT_TRUE(onGerman && onChinese);
  EXPECT_EQ(*onGerman, *onChinese);
}

struct NoSheetCase {
  const char* name;
  ScheduleInputs inputs;
  const char* reason;
};

void PrintTo(const NoSheetCase& c, std::ostream* os) { *os << c.name; }

class NoLoanToPrepay : public testing::TestWithParam<NoSheetCase> {};

TEST_P(NoLoanToPrepay, LeavesTheSheetOutWithItsReasonAndTheRestGoesOn) {
  RecordingLog log;
  const auto book = BuildScheduleWorkbook(GetParam().inputs, {}, log);
  for (const auto& sheet : book.sheets) EXPECT_NE(sheet.name, "提前还款");
  EXPECT_TRUE(log.Mentions(GetParam().reason)) << testing::PrintToString(log.reasons);
  EXPECT_FALSE(book.sheets.front().cells.empty());
}

ScheduleInputs With(ScheduleInputs inputs, std::string ScheduleInputs::*field, std::string text) {
  inputs.*field = std::move(text);
  return inputs;
}

ScheduleInputs WithoutTerm() {
  ScheduleInputs inputs = OneYear();
  inputs.termIndex = -1;
  return inputs;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NoLoanToPrepay,
    testing::Values(
        NoSheetCase{"no term", WithoutTerm(), "no term is chosen, so there is no prepayment sheet"},
        NoSheetCase{"no payment", With(OneYear(), &ScheduleInputs::paymentText, ""),
                    "a field of the window holds no number"},
        NoSheetCase{"a rate in words", With(OneYear(), &ScheduleInputs::rateText, "abc"),
                    "a field of the window holds no number"},
        NoSheetCase{"no interest", With(OneYear(), &ScheduleInputs::interestText, "x"),
                    "a field of the window holds no number"},
        NoSheetCase{"a negative rate", With(OneYear(), &ScheduleInputs::rateText, "-0.1"),
                    "beyond what the sheet counts to the fen"},
        NoSheetCase{"no amount to speak of", With(OneYear(), &ScheduleInputs::amountText, "0"),
                    "beyond what the sheet counts to the fen"},
        NoSheetCase{"ten trillion yuan", With(OneYear(), &ScheduleInputs::amountText, "1e9"),
                    "beyond what the sheet counts to the fen"}));

struct MessageCase {
  const char* name;
  std::string payment;
  std::string message;
  bool monthsShown;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class PaymentTypedByHand : public testing::TestWithParam<MessageCase> {};

// The inputs it starts with may make no prepayment of a payment typed into the window by hand:
// the sheet says so as it would for inputs the user typed.
TEST_P(PaymentTypedByHand, GivesTheMessageItsFormulasGive) {
  RecordingLog log;
  const auto sheet = BuildPrepaymentSheet(
      With(OneYear(), &ScheduleInputs::paymentText, GetParam().payment), {}, log);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(ValueAt(*sheet, 12, 2), sheet::CellValue{GetParam().message});
  // Every month holds its formula, shown or blank.
  for (int row = 24; row < 24 + 12; ++row) {
    for (int column = 1; column <= 7; ++column) {
      const sheet::Cell* cell = sheet->Find(row, column);
      ASSERT_NE(cell, nullptr) << row << ", " << column;
      EXPECT_FALSE(cell->formula.empty());
    }
  }
  EXPECT_EQ(ValueAt(*sheet, 24, 3) != sheet::CellValue{std::string()}, GetParam().monthsShown);
  EXPECT_EQ(ValueAt(*sheet, 16, 2), sheet::CellValue{std::string()}) << "no new term";
}

INSTANTIATE_TEST_SUITE_P(
    Payments, PaymentTypedByHand,
    testing::Values(MessageCase{"below the interest", "300",
                                "原月供不足以支付利息，无法缩短年限，请选减少月供", false},
                    MessageCase{"too slow for the rows", "400",
                                "按原月供，到第 18 期仍未还清，请选减少月供", true},
                    MessageCase{"above what is owed after it", "20000",
                                "提前还款金额超过了第 6 期还款后所欠的本金", false}));

}  // namespace
}  // namespace schedule
