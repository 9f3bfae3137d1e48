#include "sheet/excel/cell_calls.h"

namespace sheet::excel {

namespace {

ComPtr<IDispatch> CellRange(Conversation& conversation, IDispatch* sheet, int row, int column) {
  return DispatchCall(conversation, sheet, L"Range")
      .Argument(TextVariant(AddressOf({row, column, row, column})))
      .GetObject();
}

void SendFont(Conversation& conversation, IDispatch* font, const Font& wanted) {
  if (wanted.name) DispatchCall(conversation, font, L"Name").Put(TextVariant(*wanted.name));
  if (wanted.bold) DispatchCall(conversation, font, L"Bold").Put(BoolVariant(*wanted.bold));
  if (wanted.italic) DispatchCall(conversation, font, L"Italic").Put(BoolVariant(*wanted.italic));
  if (wanted.size) DispatchCall(conversation, font, L"Size").Put(DoubleVariant(*wanted.size));
}

}  // namespace

void SendFontRuns(Conversation& conversation, IDispatch* sheet, const Sheet& content) {
  for (const auto& [place, cell] : content.cells) {
    if (cell.fontRuns.empty()) continue;
    const auto range = CellRange(conversation, sheet, place.first, place.second);
    if (!range) continue;
    for (const auto& run : cell.fontRuns) {
      const auto characters = DispatchCall(conversation, range.get(), L"Characters")
                                  .Named(L"Start", LongVariant(run.start))
                                  .Named(L"Length", LongVariant(run.length))
                                  .GetObject();
      const auto font = characters
                            ? DispatchCall(conversation, characters.get(), L"Font").GetObject()
                            : ComPtr<IDispatch>();
      if (font) SendFont(conversation, font.get(), run.font);
    }
  }
}

// A note is the comment that shows where the pointer rests on its cell, which every version of
// Excel has; a threaded comment is a conversation of Excel 365's only.
void SendNotes(Conversation& conversation, IDispatch* sheet, const Sheet& content) {
  for (const auto& [place, cell] : content.cells) {
    if (cell.note.empty()) continue;
    if (const auto range = CellRange(conversation, sheet, place.first, place.second)) {
      DispatchCall(conversation, range.get(), L"AddComment").Argument(TextVariant(cell.note)).Get();
    }
  }
}

}  // namespace sheet::excel
