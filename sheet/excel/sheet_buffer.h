#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/cell_value.h"
#include "sheet/excel/cell_blocks.h"
#include "sheet/excel/com_handles.h"
#include "sheet/excel/dispatch_call.h"
#include "sheet/excel/sheet_changes.h"

namespace sheet::excel {

// What the program puts into one sheet and Excel has not yet been told. Changes of properties and
// cells wait and go together: first the changes, joined where they share a member and a value,
// then the plain values and the formulas, each in few rectangles of their own. A merge waits for
// the cells written before it, and a change waits for an earlier one of the same property on the
// same cells. Every cell must reach the sheet: where one does not, the conversation learns that
// the application cannot work, and from then on nothing goes to it.
class SheetBuffer {
 public:
  SheetBuffer(Conversation& conversation, IDispatch* sheet);
  SheetBuffer(const SheetBuffer&) = delete;
  SheetBuffer& operator=(const SheetBuffer&) = delete;

  void Change(SheetChange change);
  // A value to store as it is.
  void Write(int row, int column, const CellValue& value);
  // A formula in the English form that Range.Formula reads alike in every language of Excel.
  void WriteFormula(int row, int column, const std::string& formula);
  void Flush();

 private:
  void SendChanges(const std::vector<SheetChange>& changes);
  bool SendChange(const std::string& address, const std::string& member, const ChangeValue& value);
  IDispatch* Target(const std::string& address, const std::string& object);
  void SendCells(const CellMap& cells, const wchar_t* member);
  std::optional<CellArea> SendBlock(const CellMap& cells, const wchar_t* member,
                                    const CellArea& block);
  bool Send(const CellMap& cells, const wchar_t* member, const CellArea& block);

  Conversation& conversation_;
  IDispatch* sheet_;
  std::vector<SheetChange> changes_;
  CellMap values_;
  CellMap formulas_;  // each a text
  // The objects that the flush under way set properties on, by the address of their range and,
  // for a range's font or interior, that object's name: each asked for once.
  std::vector<std::pair<std::string, ComPtr<IDispatch>>> targets_;
};

}  // namespace sheet::excel
