#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "sheet/cell_value.h"
#include "sheet/excel/cell_blocks.h"
#include "sheet/excel/com_handles.h"
#include "sheet/excel/dispatch_call.h"
#include "sheet/excel/sheet_changes.h"

namespace sheet::excel {

// What the program did to one sheet and Excel has not yet been told, and what Excel holds as far
// as the program knows; a sheet of a new workbook starts empty. Changes of properties and
// written cells wait and go together: first the changes, joined where they share a member and a
// value, then the cells in few rectangles, then the number formats that the cells ask for where
// the program gave them none (a date its short date form, an amount read from a currency text
// its currency form). A merge waits for the cells written before it, and a change waits for an
// earlier one of the same property on the same cells. Every cell must reach the sheet: where one
// does not, the conversation learns that the application cannot work, and from then on nothing
// goes to it, reads answered from what the program wrote.
class SheetBuffer {
 public:
  SheetBuffer(std::shared_ptr<Conversation> conversation, ComPtr<IDispatch> sheet);
  ~SheetBuffer();
  SheetBuffer(const SheetBuffer&) = delete;
  SheetBuffer& operator=(const SheetBuffer&) = delete;

  IDispatch* Sheet() const { return sheet_.get(); }

  // A value to store as it is; `isCurrency` marks an amount that was written as a currency text.
  void Write(int row, int column, const CellValue& value, bool isCurrency);
  void Change(SheetChange change);
  // Answered from what was sent, asking Excel only where it decided what to store, as for a
  // text that it may read as something else.
  std::optional<CellValue> Read(int row, int column);
  void Flush();

 private:
  using Place = std::pair<int, int>;

  bool HasNumberFormat(const Place& place) const;
  void SendChanges(const std::vector<SheetChange>& changes);
  bool SendChange(const std::string& address, const std::string& member, const ChangeValue& value);
  bool SendToRange(const std::string& address, const std::string& member, const ChangeValue& value);
  void SendCells();
  bool SendBlocks(const std::vector<CellArea>& blocks);
  std::optional<CellArea> SendBlock(const CellArea& block);
  bool Send(const CellArea& block);
  void Settle(const CellArea& area);
  void KeepUnsent(const CellArea& area);
  void GiveNumberFormat(const CellMap& cells, const char* format);
  std::optional<CellValue> ReadFromExcel(const std::string& address);

  std::shared_ptr<Conversation> conversation_;
  ComPtr<IDispatch> sheet_;
  std::vector<SheetChange> changes_;
  CellMap pending_;
  std::set<Place> currencies_;       // pending cells written as currency texts
  std::vector<CellArea> formatted_;  // the areas that Excel gave a number format
  // The ranges of the addresses used in the flush under way, each asked for once.
  std::vector<std::pair<std::string, ComPtr<IDispatch>>> ranges_;
  CellMap known_;  // what each cell holds, as the program wrote it where Excel decides
  std::set<Place> decidedByExcel_;
};

}  // namespace sheet::excel
