#include "sheet/excel/sheet_buffer.h"

#include <algorithm>

namespace sheet::excel {

namespace {

constexpr const char* kMergeCells = "MergeCells";

Variant ValueVariant(const CellValue& value) {
  Variant v;
  if (const auto* number = std::get_if<double>(&value)) {
    v.get()->vt = VT_R8;
    v.get()->dblVal = *number;
  } else if (const auto* date = std::get_if<Date>(&value)) {
    v.get()->vt = VT_DATE;
    v.get()->date = SerialDay(*date);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    return TextVariant(*text);
  }
  return v;
}

Variant ChangeVariant(const ChangeValue& value) {
  if (const auto* on = std::get_if<bool>(&value)) return BoolVariant(*on);
  if (const auto* small = std::get_if<std::int16_t>(&value)) return ShortVariant(*small);
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return LongVariant(*whole);
  if (const auto* real = std::get_if<double>(&value)) return DoubleVariant(*real);
  return TextVariant(std::get<std::string>(value));
}

bool OneCell(const CellArea& area) {
  return area.firstRow == area.lastRow && area.firstColumn == area.lastColumn;
}

}  // namespace

SheetBuffer::SheetBuffer(Conversation& conversation, IDispatch* sheet)
    : conversation_(conversation), sheet_(sheet) {}

void SheetBuffer::Change(SheetChange change) {
  // Merging keeps the top-left value only, so the cells written before it go first, as written.
  const bool pendingCells = !values_.empty() || !formulas_.empty();
  const bool mergesWrittenCells = change.member == kMergeCells && pendingCells;
  if (mergesWrittenCells || Overlaps(changes_, change)) Flush();
  changes_.push_back(std::move(change));
}

void SheetBuffer::Write(int row, int column, const CellValue& value) {
  formulas_.erase({row, column});
  values_[{row, column}] = value;
}

void SheetBuffer::WriteFormula(int row, int column, const std::string& formula) {
  values_.erase({row, column});
  formulas_[{row, column}] = formula;
}

void SheetBuffer::Flush() {
  if (!conversation_.cannotWork) {
    SendChanges(changes_);
    SendCells(values_, L"Value");
    SendCells(formulas_, L"Formula");
  }
  changes_.clear();
  values_.clear();
  formulas_.clear();
  targets_.clear();
}

// A joined change that Excel refuses is tried again on each of its areas alone.
void SheetBuffer::SendChanges(const std::vector<SheetChange>& changes) {
  for (const auto& joined : JoinChanges(changes)) {
    for (const auto& address : joined.addresses) {
      if (SendChange(address, joined.member, joined.value)) continue;
      const auto areas = ParseAreas(address);
      if (!areas || areas->size() == 1) continue;
      for (const auto& area : *areas) SendChange(RangeAddress(area), joined.member, joined.value);
    }
  }
}

// "Font.Bold" is the Bold of the range's font.
bool SheetBuffer::SendChange(const std::string& address, const std::string& member,
                             const ChangeValue& value) {
  const auto dot = member.find('.');
  IDispatch* target =
      Target(address, dot == std::string::npos ? std::string() : member.substr(0, dot));
  if (!target) return false;
  const std::wstring name = Wide(dot == std::string::npos ? member : member.substr(dot + 1));
  return DispatchCall(conversation_, target, name.c_str()).Put(ChangeVariant(value));
}

// The range at the address, or the object of that name that it has.
IDispatch* SheetBuffer::Target(const std::string& address, const std::string& object) {
  const std::string key = object.empty() ? address : address + "|" + object;
  const auto known = std::find_if(targets_.begin(), targets_.end(),
                                  [&](const auto& target) { return target.first == key; });
  if (known != targets_.end()) return known->second.get();
  ComPtr<IDispatch> found;
  if (object.empty()) {
    found =
        DispatchCall(conversation_, sheet_, L"Range").Argument(TextVariant(address)).GetObject();
  } else if (IDispatch* range = Target(address, {})) {
    const std::wstring name = Wide(object);
    found = DispatchCall(conversation_, range, name.c_str()).GetObject();
  }
  if (!found) return nullptr;
  return targets_.emplace_back(key, std::move(found)).second.get();
}

// A cell that does not reach the sheet leaves a hole in the workbook, which no one may be shown:
// the application cannot work, and nothing more goes to it.
void SheetBuffer::SendCells(const CellMap& cells, const wchar_t* member) {
  for (const auto& block : CellBlocks(cells)) {
    if (conversation_.cannotWork) return;
    const auto hole = SendBlock(cells, member, block);
    // A block cut short by a call given up on has that reason already.
    if (!hole || conversation_.cannotWork) continue;
    conversation_.cannotWork = SheetError::kCellsLeftOut;
    conversation_.log.Note("Excel: " + AddressOf(*hole) +
                           " did not go through, so the workbook would have a hole: it cannot "
                           "work, and nothing more is sent to it");
    return;
  }
}

// Sends a block; where Excel refuses it, row by row, and a refused row cell by cell, so that a
// refusal of the moment costs no cell. Answers the first cell that did not go through, if any;
// nothing is sent after it.
std::optional<CellArea> SheetBuffer::SendBlock(const CellMap& cells, const wchar_t* member,
                                               const CellArea& block) {
  if (Send(cells, member, block)) return std::nullopt;
  if (OneCell(block)) return block;
  const bool byRows = block.firstRow != block.lastRow;
  conversation_.log.Note("Excel: " + AddressOf(block) + " was refused; it goes " +
                         (byRows ? "row by row" : "cell by cell"));
  if (byRows) {
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
      if (auto hole = SendBlock(cells, member, {row, block.firstColumn, row, block.lastColumn})) {
        return hole;
      }
    }
    return std::nullopt;
  }
  for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
    if (auto hole = SendBlock(cells, member, {block.firstRow, column, block.firstRow, column})) {
      return hole;
    }
  }
  return std::nullopt;
}

// One cell alone, several as an array of the block's shape, as both Value and Formula take them.
bool SheetBuffer::Send(const CellMap& cells, const wchar_t* member, const CellArea& block) {
  const auto range = DispatchCall(conversation_, sheet_, L"Range")
                         .Argument(TextVariant(AddressOf(block)))
                         .GetObject();
  if (!range) return false;
  if (OneCell(block)) {
    return DispatchCall(conversation_, range.get(), member)
        .Put(ValueVariant(cells.at({block.firstRow, block.firstColumn})));
  }
  SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(block.lastRow - block.firstRow + 1), 1},
                              {static_cast<ULONG>(block.lastColumn - block.firstColumn + 1), 1}};
  Variant array;
  array.get()->parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
  if (!array.get()->parray) {
    conversation_.log.Note("Excel: no memory for the cells of " + AddressOf(block));
    return false;
  }
  array.get()->vt = VT_ARRAY | VT_VARIANT;
  for (int row = block.firstRow; row <= block.lastRow; ++row) {
    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
      LONG index[2] = {row - block.firstRow + 1, column - block.firstColumn + 1};
      Variant value = ValueVariant(cells.at({row, column}));
      if (FAILED(SafeArrayPutElement(array.get()->parray, index, value.get()))) {
        conversation_.log.Note("Excel: no memory for the cells of " + AddressOf(block));
        return false;
      }
    }
  }
  return DispatchCall(conversation_, range.get(), member).Put(std::move(array));
}

}  // namespace sheet::excel
