#include "fake_excel_calls.h"

namespace {

constexpr DWORD kDialogPoll = 50;

}  // namespace

// Calls arrive as messages to the apartment's window.
void AnswerCalls(DWORD milliseconds) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool ClientEnded(const FakeExcelState& state) {
  return state.client && WaitForSingleObject(state.client, 0) == WAIT_OBJECT_0;
}

void ShowDialog(FakeExcelState& state) {
  ++state.record.dialogs;
  state.dialogUp = true;
  state.dialogShown = GetTickCount();
  while (state.dialogUp && !ClientEnded(state)) AnswerCalls(kDialogPoll);
  state.dialogUp = false;
}
