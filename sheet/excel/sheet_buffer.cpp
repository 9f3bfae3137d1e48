#include "sheet/excel/sheet_buffer.h"

#include <algorithm>

#include "sheet/typed_value.h"

namespace sheet::excel {

namespace {

// Excel's language-independent name of its built-in short date, which it shows in the user's
// own short date form.
constexpr const char* kShortDate = "m/d/yyyy";
constexpr const char* kNumberFormat = "NumberFormat";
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
  if (const auto* number = std::get_if<std::int16_t>(&value)) return ShortVariant(*number);
  return TextVariant(std::get<std::string>(value));
}

std::optional<CellValue> CellValueOf(const VARIANT& v) {
  switch (v.vt) {
    case VT_EMPTY:
      return CellValue{};
    case VT_BSTR:
      return CellValue{Utf8(v.bstrVal, static_cast<int>(SysStringLen(v.bstrVal)))};
    case VT_DATE: {
      SYSTEMTIME time{};
      if (!VariantTimeToSystemTime(v.date, &time)) return std::nullopt;
      return CellValue{Date{time.wYear, time.wMonth, time.wDay}};
    }
    default: {
      VARIANT number;
      VariantInit(&number);
      if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&v), 0, VT_R8))) {
        return std::nullopt;
      }
      return CellValue{number.dblVal};
    }
  }
}

}  // namespace

SheetBuffer::SheetBuffer(std::shared_ptr<Conversation> conversation, ComPtr<IDispatch> sheet)
    : conversation_(std::move(conversation)), sheet_(std::move(sheet)) {}

SheetBuffer::~SheetBuffer() { Flush(); }

void SheetBuffer::Write(int row, int column, const CellValue& value, bool isCurrency) {
  pending_[{row, column}] = value;
  if (isCurrency) {
    currencies_.insert({row, column});
  } else {
    currencies_.erase({row, column});
  }
}

void SheetBuffer::Change(SheetChange change) {
  // Merging keeps the top-left value only, so the cells written before it go first, as written.
  const bool mergesWrittenCells = change.member == kMergeCells && !pending_.empty();
  if (mergesWrittenCells || Overlaps(changes_, change)) Flush();
  changes_.push_back(std::move(change));
}

std::optional<CellValue> SheetBuffer::Read(int row, int column) {
  const Place place{row, column};
  if (const auto at = pending_.find(place); at != pending_.end()) {
    if (!std::holds_alternative<std::string>(at->second)) return at->second;
    Flush();
  }
  // What Excel made of a text it was sent; what waits to be sent does not change it.
  if (decidedByExcel_.count(place) && !conversation_->leftOutCells) {
    const std::string address = AddressOf({row, column, row, column});
    const auto stored = ReadFromExcel(address);
    if (!stored) {
      conversation_->log.Note("Excel: the value of " + address + " could not be read");
      return std::nullopt;
    }
    known_[place] = *stored;
    decidedByExcel_.erase(place);
    return stored;
  }
  if (const auto at = known_.find(place); at != known_.end()) return at->second;
  return CellValue{};
}

void SheetBuffer::Flush() {
  if (conversation_->leftOutCells) {
    for (const auto& block : CellBlocks(pending_)) KeepUnsent(block);
    changes_.clear();
    pending_.clear();
    currencies_.clear();
    return;
  }
  SendChanges(changes_);
  changes_.clear();
  SendCells();
  ranges_.clear();
}

bool SheetBuffer::HasNumberFormat(const Place& place) const {
  return std::any_of(formatted_.begin(), formatted_.end(), [&](const CellArea& area) {
    return area.Contains(place.first, place.second);
  });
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

// A number format counts once Excel has taken it.
bool SheetBuffer::SendChange(const std::string& address, const std::string& member,
                             const ChangeValue& value) {
  if (!SendToRange(address, member, value)) return false;
  if (member == kNumberFormat) {
    if (const auto areas = ParseAreas(address)) {
      formatted_.insert(formatted_.end(), areas->begin(), areas->end());
    }
  }
  return true;
}

bool SheetBuffer::SendToRange(const std::string& address, const std::string& member,
                              const ChangeValue& value) {
  auto known = std::find_if(ranges_.begin(), ranges_.end(),
                            [&](const auto& range) { return range.first == address; });
  if (known == ranges_.end()) {
    auto range = DispatchCall(*conversation_, sheet_.get(), L"Range")
                     .Argument(TextVariant(address))
                     .GetObject();
    if (!range) return false;
    known = ranges_.insert(ranges_.end(), {address, std::move(range)});
  }
  const std::wstring name = Wide(member);
  return DispatchCall(*conversation_, known->second.get(), name.c_str()).Put(ChangeVariant(value));
}

// The formats that the cells ask for are decided before they go, on the formats given so far,
// so that the cells of one flush do not answer one another.
void SheetBuffer::SendCells() {
  if (pending_.empty()) return;
  CellMap shortDates;
  CellMap currencies;
  for (const auto& [place, value] : pending_) {
    if (HasNumberFormat(place)) continue;
    if (std::holds_alternative<Date>(value)) shortDates[place] = value;
    if (currencies_.count(place)) currencies[place] = value;
  }
  const bool whole = SendBlocks(CellBlocks(pending_));
  pending_.clear();
  currencies_.clear();
  if (!whole) return;
  GiveNumberFormat(shortDates, kShortDate);
  GiveNumberFormat(currencies, kTypedCurrencyFormat);
}

// A cell that does not reach the sheet leaves a hole in the schedule, which no one may be shown:
// the application cannot work, and the cells not yet sent stay with the program. Answers whether
// every cell went through.
bool SheetBuffer::SendBlocks(const std::vector<CellArea>& blocks) {
  for (auto block = blocks.begin(); block != blocks.end(); ++block) {
    const auto hole = SendBlock(*block);
    if (!hole) continue;
    conversation_->leftOutCells = true;
    conversation_->log.Note("Excel: " + AddressOf(*hole) +
                            " did not go through, so the schedule would have a hole: it cannot "
                            "work, and nothing more is sent to it");
    for (auto rest = block; rest != blocks.end(); ++rest) KeepUnsent(*rest);
    return false;
  }
  return true;
}

// Sends a block; where Excel refuses it, row by row, and a refused row cell by cell, so that a
// refusal of the moment costs no cell. Answers the first cell that did not go through, if any;
// nothing is sent after it.
std::optional<CellArea> SheetBuffer::SendBlock(const CellArea& block) {
  if (Send(block)) {
    Settle(block);
    return std::nullopt;
  }
  if (block.firstRow == block.lastRow && block.firstColumn == block.lastColumn) return block;
  const bool byRows = block.firstRow != block.lastRow;
  conversation_->log.Note("Excel: " + AddressOf(block) + " was refused; it goes " +
                          (byRows ? "row by row" : "cell by cell"));
  if (byRows) {
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
      if (auto hole = SendBlock({row, block.firstColumn, row, block.lastColumn})) return hole;
    }
    return std::nullopt;
  }
  for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
    if (auto hole = SendBlock({block.firstRow, column, block.firstRow, column})) return hole;
  }
  return std::nullopt;
}

bool SheetBuffer::Send(const CellArea& block) {
  const auto range = DispatchCall(*conversation_, sheet_.get(), L"Range")
                         .Argument(TextVariant(AddressOf(block)))
                         .GetObject();
  if (!range) return false;
  if (block.firstRow == block.lastRow && block.firstColumn == block.lastColumn) {
    return DispatchCall(*conversation_, range.get(), L"Value")
        .Put(ValueVariant(pending_.at({block.firstRow, block.firstColumn})));
  }
  SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(block.lastRow - block.firstRow + 1), 1},
                              {static_cast<ULONG>(block.lastColumn - block.firstColumn + 1), 1}};
  Variant array;
  array.get()->parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
  if (!array.get()->parray) {
    conversation_->log.Note("Excel: no memory for the cells of " + AddressOf(block));
    return false;
  }
  array.get()->vt = VT_ARRAY | VT_VARIANT;
  for (int row = block.firstRow; row <= block.lastRow; ++row) {
    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
      LONG index[2] = {row - block.firstRow + 1, column - block.firstColumn + 1};
      Variant value = ValueVariant(pending_.at({row, column}));
      if (FAILED(SafeArrayPutElement(array.get()->parray, index, value.get()))) {
        conversation_->log.Note("Excel: no memory for the cells of " + AddressOf(block));
        return false;
      }
    }
  }
  return DispatchCall(*conversation_, range.get(), L"Value").Put(std::move(array));
}

// A text is stored as Excel reads it, so it is asked about when it is next read.
void SheetBuffer::Settle(const CellArea& area) {
  for (int row = area.firstRow; row <= area.lastRow; ++row) {
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
      const CellValue& value = pending_.at({row, column});
      known_[{row, column}] = value;
      if (std::holds_alternative<std::string>(value)) {
        decidedByExcel_.insert({row, column});
      } else {
        decidedByExcel_.erase({row, column});
      }
    }
  }
}

// For an application that cannot work: the cells hold what the program wrote, as far as the
// program's reads go.
void SheetBuffer::KeepUnsent(const CellArea& area) {
  for (int row = area.firstRow; row <= area.lastRow; ++row) {
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
      known_[{row, column}] = pending_.at({row, column});
      decidedByExcel_.erase({row, column});
    }
  }
}

void SheetBuffer::GiveNumberFormat(const CellMap& cells, const char* format) {
  std::vector<SheetChange> changes;
  for (const auto& block : CellBlocks(cells)) {
    changes.push_back({block, kNumberFormat, std::string(format)});
  }
  SendChanges(changes);
}

std::optional<CellValue> SheetBuffer::ReadFromExcel(const std::string& address) {
  const auto range = DispatchCall(*conversation_, sheet_.get(), L"Range")
                         .Argument(TextVariant(address))
                         .GetObject();
  const auto value =
      range ? DispatchCall(*conversation_, range.get(), L"Value").Get() : std::nullopt;
  return value ? CellValueOf(**value) : std::nullopt;
}

}  // namespace sheet::excel
