#include "sheet/excel/frozen_panes.h"

namespace sheet::excel {

void SendFrozenPanes(Conversation& conversation, IDispatch* workbook,
                     const std::vector<IDispatch*>& sheets, const Workbook& book) {
  ComPtr<IDispatch> window;
  for (std::size_t i = 0; i < sheets.size() && i < book.sheets.size(); ++i) {
    const FrozenPanes& frozen = book.sheets[i].frozen;
    if (frozen == FrozenPanes{}) continue;
    if (!window) {
      window =
          DispatchCall(conversation, workbook, L"Windows").Argument(LongVariant(1)).GetObject();
      if (!window) return;
    }
    if (!DispatchCall(conversation, sheets[i], L"Activate").Get()) continue;
    const bool split =
        DispatchCall(conversation, window.get(), L"SplitColumn").Put(LongVariant(frozen.columns)) &&
        DispatchCall(conversation, window.get(), L"SplitRow").Put(LongVariant(frozen.rows));
    if (split) DispatchCall(conversation, window.get(), L"FreezePanes").Put(BoolVariant(true));
  }
}

}  // namespace sheet::excel
