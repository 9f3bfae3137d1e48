#include "calc/annuity_rows.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

// A month of the table, to the fen; none for a figure left out.
struct Month {
  int month;
  double remaining;
  std::optional<double> interest;
  double totalInterest;
  std::optional<double> principal;
  double totalPrincipal;
  std::optional<double> totalPaid;
};

struct TableCase {
  const char* name;
  AnnuityTableStart start;
  int months;
  std::vector<Month> expected;  // some of its months
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

void ExpectFen(std::optional<double> got, std::optional<double> expected, const char* what) {
  ASSERT_EQ(got.has_value(), expected.has_value()) << what;
  if (expected) {
    EXPECT_NEAR(*got, *expected, 0.005) << what;
  }
}

class Tables : public testing::TestWithParam<TableCase> {};

TEST_P(Tables, HoldToTheFen) {
  const auto rows = AnnuityTableRows(GetParam().start, GetParam().months);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(std::max(GetParam().months, 0)));
  for (const auto& m : GetParam().expected) {
    SCOPED_TRACE(m.month);
    const auto& row = rows.at(static_cast<std::size_t>(m.month - 1));
    ExpectFen(row.remaining, m.remaining, "remaining");
    ExpectFen(row.interest, m.interest, "interest");
    ExpectFen(row.totalInterest, m.totalInterest, "total interest");
    ExpectFen(row.principal, m.principal, "principal");
    ExpectFen(row.totalPrincipal, m.totalPrincipal, "total principal");
    ExpectFen(row.totalPaid, m.totalPaid, "total paid");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, Tables,
    testing::Values(
        // The worked year of 10 万 at 0.3675: the payment rounded to 8,533.73 drives it, so six
        // fen stay owed at its end.
        TableCase{"OneYear",
                  {100000, 0.3675, 8533.73},
                  12,
                  {{1, 100000.00, 367.50, 367.50, 8166.23, 8166.23, 8533.73},
                   {2, 91833.77, 337.49, 704.99, 8196.24, 16362.47, 17067.46},
                   {3, 83637.53, 307.37, 1012.36, 8226.36, 24588.83, 25601.19},
                   {12, 8502.54, 31.25, 2404.82, 8502.48, 99999.94, 102404.76}}},
        TableCase{"ThirtyYears",
                  {100000, 0.3675, 501.35},
                  360,
                  {{1, 100000.00, 367.50, 367.50, 133.85, 133.85, 501.35},
                   {360, 500.84, 1.84, 80487.33, 499.51, 99998.67, 180486.00}}},
        // A payment typed by hand into the window drives the table all the same.
        TableCase{"PaymentTypedByHand",
                  {100000, 0.3675, 1000},
                  12,
                  {{1, 100000.00, 367.50, 367.50, 632.50, 632.50, 1000},
                   {12, 92913.24, 341.46, 4254.69, 658.54, 7745.31, 12000}}},
        // A rate that is no number leaves each interest out, which then counts as 0.
        TableCase{"NoRate",
                  {100000, std::nullopt, 8533.73},
                  12,
                  {{1, 100000.00, std::nullopt, 0, 8533.73, 8533.73, 8533.73},
                   {12, 6128.97, std::nullopt, 0, 8533.73, 102404.76, 102404.76}}},
        // A payment stored as a text leaves the principal and the total paid out.
        TableCase{"PaymentAText",
                  {100000, 0.3675, std::nullopt},
                  12,
                  {{1, 100000.00, 367.50, 367.50, std::nullopt, 0, std::nullopt},
                   {12, 100000.00, 367.50, 4410.00, std::nullopt, 0, std::nullopt}}},
        // No principal: its cell left out counts as 0, and the payment pays interest back.
        TableCase{"NoPrincipal",
                  {0, 0.3675, 8533.73},
                  2,
                  {{1, 0, 0, 0, 8533.73, 8533.73, 8533.73},
                   {2, -8533.73, -31.36, -31.36, 8565.09, 17098.82, 17067.46}}},
        TableCase{"NoMonth", {100000, 0.3675, 8533.73}, 0, {}}),
    [](const testing::TestParamInfo<TableCase>& row) { return std::string(row.param.name); });

TEST(AnnuityTableRows, ThirtyYearsLeaveTheResidualOfTheRoundedPayment) {
  const auto rows = AnnuityTableRows({100000, 0.3675, 501.35}, 360);
  EXPECT_NEAR(100000 - rows.back().totalPrincipal, 1.33, 0.005);
}

}  // namespace
}  // namespace calc
