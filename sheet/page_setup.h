#pragma once

#include <optional>
#include <string>

#include "sheet/sheet_address.h"

// How a sheet prints and what stays in view while it scrolls.
namespace sheet {

// Numbered as the file and Excel's PageSetup.PaperSize number them.
enum class PaperSize { kDefault = 0, kA4 = 9 };

enum class PageOrientation { kDefault, kPortrait, kLandscape };

// As many pages wide and tall as the sheet is shrunk to; 0 for as many as it needs.
struct FitToPages {
  int wide = 1;
  int tall = 0;
  friend bool operator==(const FitToPages&, const FitToPages&) = default;
};

// Rows counted from 1, both included.
struct RowSpan {
  int first = 1;
  int last = 1;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

struct PageSetup {
  PaperSize paper = PaperSize::kDefault;
  PageOrientation orientation = PageOrientation::kDefault;
  std::optional<FitToPages> fit;
  std::optional<RowSpan> titleRows;  // repeated at the top of every page
  // The footer's middle, with the codes that Excel and the file share: &P the page, &N the pages.
  std::string centreFooter;
  bool centreHorizontally = false;
  std::optional<CellArea> printArea;
  friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

// The rows above and the columns left of the panes' corner stay in view; none where both are 0.
struct FrozenPanes {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const FrozenPanes&, const FrozenPanes&) = default;
};

}  // namespace sheet
