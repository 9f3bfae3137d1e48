#include "sheet/chart_series.h"

#include <gtest/gtest.h>

namespace sheet {
namespace {

struct SourceCase {
  const char* name;
  std::vector<CellArea> areas;
  std::variant<std::vector<ChartSeries>, SheetError> plotted;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class Sources : public testing::TestWithParam<SourceCase> {};

TEST_P(Sources, PlotTheirColumnsBelowTheirNames) {
  EXPECT_EQ(SeriesOfSource(GetParam().areas), GetParam().plotted);
}

CellArea At(int firstRow, int column, int lastRow) { return {firstRow, column, lastRow, column}; }

INSTANTIATE_TEST_SUITE_P(
    Areas, Sources,
    testing::Values(
        SourceCase{"Schedule",
                   {{5, 1, 5, 1},
                    {5, 4, 5, 4},
                    {5, 6, 5, 6},
                    {7, 1, 366, 1},
                    {7, 4, 366, 4},
                    {7, 6, 366, 6}},
                   std::vector<ChartSeries>{{At(5, 4, 5), At(7, 1, 366), At(7, 4, 366)},
                                            {At(5, 6, 5), At(7, 1, 366), At(7, 6, 366)}}},
        SourceCase{"Block",
                   {{1, 1, 4, 3}},
                   std::vector<ChartSeries>{{At(1, 2, 1), At(2, 1, 4), At(2, 2, 4)},
                                            {At(1, 3, 1), At(2, 1, 4), At(2, 3, 4)}}},
        SourceCase{"InPieces",
                   {{1, 1, 2, 2}, {3, 1, 4, 1}, {3, 2, 4, 2}},
                   std::vector<ChartSeries>{{At(1, 2, 1), At(2, 1, 4), At(2, 2, 4)}}},
        SourceCase{
            "NotARectangle", {{1, 1, 2, 2}, {3, 1, 3, 1}}, SheetError::kChartSourceNotRectangle},
        SourceCase{"OneColumn", {{1, 1, 5, 1}}, SheetError::kChartSourceNoValueColumn},
        SourceCase{"OneRow", {{1, 1, 1, 3}}, SheetError::kChartSourceNoValueRows},
        SourceCase{"SplitRows", {{1, 1, 2, 2}, {4, 1, 5, 2}}, SheetError::kChartSourceSplitRows},
        SourceCase{"Nothing", {}, SheetError::kChartSourceNotRectangle}),
    [](const testing::TestParamInfo<SourceCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sheet
