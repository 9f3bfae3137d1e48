#include "sheet/excel/sheet_content.h"

#include <map>

#include "sheet/excel/sheet_buffer.h"

namespace sheet::excel {

namespace {

// Excel keeps a colour as 0xBBGGRR.
std::int32_t ExcelColour(Colour rgb) {
  return static_cast<std::int32_t>(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}

CellArea WholeColumn(int column) { return {1, column, kMaxRow, column}; }

// Cells that take a member's value, by the value: few blocks for each.
class CellChanges {
 public:
  void Add(const char* member, ChangeValue value, std::pair<int, int> place) {
    byMember_[member][std::move(value)][place] = CellValue{};
  }
  void SendTo(SheetBuffer& buffer) const {
    for (const auto& [member, byValue] : byMember_) {
      for (const auto& [value, cells] : byValue) {
        for (const auto& block : CellBlocks(cells)) buffer.Change({block, member, value});
      }
    }
  }

 private:
  std::map<std::string, std::map<ChangeValue, CellMap>> byMember_;
};

void PutAlignments(SheetBuffer& buffer, const Sheet& content) {
  for (const auto& [area, alignment] : content.alignments) {
    if (alignment.wrapText) buffer.Change({area, "WrapText", *alignment.wrapText});
    if (alignment.orientation) {
      buffer.Change({area, "Orientation", static_cast<std::int16_t>(*alignment.orientation)});
    }
    if (alignment.addIndent) buffer.Change({area, "AddIndent", *alignment.addIndent});
    if (alignment.shrinkToFit) buffer.Change({area, "ShrinkToFit", *alignment.shrinkToFit});
  }
  for (const auto& area : content.merges) buffer.Change({area, "MergeCells", true});
}

void PutColumns(SheetBuffer& buffer, const Sheet& content) {
  for (const auto& [column, properties] : content.columns) {
    if (properties.width) buffer.Change({WholeColumn(column), "ColumnWidth", *properties.width});
    if (!properties.numberFormat.empty()) {
      buffer.Change({WholeColumn(column), "NumberFormat", properties.numberFormat});
    }
  }
}

void PutCells(SheetBuffer& buffer, const Sheet& content) {
  for (const auto& [place, cell] : content.cells) {
    if (cell.formula.empty()) {
      buffer.Write(place.first, place.second, cell.value);
    } else {
      buffer.WriteFormula(place.first, place.second, cell.formula);
    }
  }
}

// Excel gives a date set in an array no format of its own, so it asks for the short date itself.
CellChanges CellProperties(const Sheet& content) {
  CellChanges changes;
  for (const auto& [place, cell] : content.cells) {
    const std::string& format = content.NumberFormatAt(place.first, place.second);
    if (!cell.numberFormat.empty()) {
      changes.Add("NumberFormat", cell.numberFormat, place);
    } else if (format.empty() && std::holds_alternative<Date>(cell.value)) {
      changes.Add("NumberFormat", std::string(kShortDateFormat), place);
    }
    const Font& font = cell.font;
    if (font.name) changes.Add("Font.Name", *font.name, place);
    if (font.bold) changes.Add("Font.Bold", *font.bold, place);
    if (font.italic) changes.Add("Font.Italic", *font.italic, place);
    if (font.size) changes.Add("Font.Size", *font.size, place);
    if (cell.fill) changes.Add("Interior.Color", ExcelColour(*cell.fill), place);
  }
  return changes;
}

}  // namespace

void SendSheetContent(Conversation& conversation, IDispatch* sheet, const Sheet& content) {
  SheetBuffer buffer(conversation, sheet);
  PutAlignments(buffer, content);
  PutColumns(buffer, content);
  PutCells(buffer, content);
  buffer.Flush();
  CellProperties(content).SendTo(buffer);
  buffer.Flush();
}

}  // namespace sheet::excel
