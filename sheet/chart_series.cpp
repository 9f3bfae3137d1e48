#include "sheet/chart_series.h"

#include <algorithm>

namespace sheet {

namespace {

struct Span {
  int first;
  int last;  // inclusive
};

Span Along(const CellArea& area, bool rows) {
  return rows ? Span{area.firstRow, area.lastRow} : Span{area.firstColumn, area.lastColumn};
}

// The rows (or columns) the areas take up, joined where they meet, in order.
std::vector<Span> Bands(const std::vector<CellArea>& areas, bool rows) {
  std::vector<Span> spans;
  for (const auto& area : areas) spans.push_back(Along(area, rows));
  std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.first < b.first; });
  std::vector<Span> joined;
  for (const auto& span : spans) {
    if (!joined.empty() && span.first <= joined.back().last + 1) {
      joined.back().last = std::max(joined.back().last, span.last);
    } else {
      joined.push_back(span);
    }
  }
  return joined;
}

// Where some area starts or ends along one direction: between two neighbouring cuts every cell
// is covered alike.
std::vector<int> Cuts(const std::vector<CellArea>& areas, bool rows) {
  std::vector<int> cuts;
  for (const auto& area : areas) {
    cuts.push_back(Along(area, rows).first);
    cuts.push_back(Along(area, rows).last + 1);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

bool Within(const std::vector<Span>& bands, int at) {
  return std::any_of(bands.begin(), bands.end(),
                     [&](Span band) { return at >= band.first && at <= band.last; });
}

// Whether the areas cover every cell whose row and column they take up.
bool FormRectangle(const std::vector<CellArea>& areas, const std::vector<Span>& rowBands,
                   const std::vector<Span>& columnBands) {
  const auto rowCuts = Cuts(areas, true);
  const auto columnCuts = Cuts(areas, false);
  for (std::size_t r = 0; r + 1 < rowCuts.size(); ++r) {
    if (!Within(rowBands, rowCuts[r])) continue;
    for (std::size_t c = 0; c + 1 < columnCuts.size(); ++c) {
      if (!Within(columnBands, columnCuts[c])) continue;
      const bool covered = std::any_of(areas.begin(), areas.end(), [&](const CellArea& area) {
        return area.Contains(rowCuts[r], columnCuts[c]);
      });
      if (!covered) return false;
    }
  }
  return true;
}

}  // namespace

std::variant<std::vector<ChartSeries>, SheetError> SeriesOfSource(
    const std::vector<CellArea>& areas) {
  const auto rowBands = Bands(areas, true);
  const auto columnBands = Bands(areas, false);
  if (areas.empty() || !FormRectangle(areas, rowBands, columnBands)) {
    return SheetError::kChartSourceNotRectangle;
  }
  const int namesRow = rowBands.front().first;
  std::vector<Span> valueRows = rowBands;
  if (valueRows.front().first == valueRows.front().last) {
    valueRows.erase(valueRows.begin());
  } else {
    ++valueRows.front().first;
  }
  if (valueRows.empty()) return SheetError::kChartSourceNoValueRows;
  if (valueRows.size() > 1) return SheetError::kChartSourceSplitRows;
  std::vector<int> columns;
  for (const auto& band : columnBands) {
    for (int column = band.first; column <= band.last; ++column) columns.push_back(column);
  }
  if (columns.size() < 2) return SheetError::kChartSourceNoValueColumn;
  const Span rows = valueRows.front();
  const auto block = [&](int column) { return CellArea{rows.first, column, rows.last, column}; };
  std::vector<ChartSeries> series;
  for (std::size_t i = 1; i < columns.size(); ++i) {
    series.push_back(
        {{namesRow, columns[i], namesRow, columns[i]}, block(columns.front()), block(columns[i])});
  }
  return series;
}

}  // namespace sheet
