#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/excel/busy_retry.h"
#include "sheet/excel/com_handles.h"
#include "sheet/reason_log.h"
#include "sheet/sheet_error.h"

namespace sheet::excel {

// What one conversation with an application has learnt and spent: the numbers of the member
// names it looked up, the calls it made into the application and the waits on its refusals; and
// where it says why a call failed.
struct Conversation {
  Conversation(ReasonLog& reasons, BusyLimits limits) : busy(limits), log(reasons) {}

  // Excel numbers each member name alike on every kind of object (Add, Name), so the number
  // looked up once holds for every object that answers to it.
  std::map<std::wstring, std::vector<DISPID>> ids;
  long calls = 0;
  BusyRetry busy;
  ReasonLog& log;
  // Why the application cannot work, once it is known: a cell it was sent did not reach its
  // sheet, so the schedule would have a hole (kCellsLeftOut), or a call was given up on that it
  // may still carry out (kCallLeftUnanswered). Nothing more goes to it but its quit.
  std::optional<SheetError> cannotWork;
};

// "0x800A03EC", as Windows writes an HRESULT.
std::string HresultText(HRESULT outcome);

// Whether the application turned the call away because it is busy, so that the same call may
// succeed a little later.
bool RefusedAsBusy(HRESULT outcome);

// What failed a call: Excel raises its own errors as DISP_E_EXCEPTION with its code in the
// exception, which a deferred fill-in, where there is one, writes first: in scode, or in wCode
// with scode 0, where the code is Excel's 0x800A0000 and wCode. An exception without either is
// Invoke's own answer.
HRESULT CallOutcome(HRESULT invoked, EXCEPINFO& exception);

// Calls a member of an automation object by its name, looked up at run time. The names, the
// texts passed and the numbers in them are in US English, the language-independent form of
// Excel's object model, whatever the user's language. A call refused as busy is tried again
// while the conversation's patience lasts, the window's messages handled meanwhile; Excel's own
// code tells, and goes to the log. A call given up on unanswered means the application cannot
// work; once it cannot, only the calls of its quit go to it.
class DispatchCall {
 public:
  DispatchCall(Conversation& conversation, IDispatch* object, const wchar_t* member)
      : conversation_(conversation), object_(object), member_(member) {}

  DispatchCall& Argument(Variant value);
  DispatchCall& Named(const wchar_t* name, Variant value);
  // A call of the quit, which goes also to an application that cannot work.
  DispatchCall& ForTheQuit();

  std::optional<Variant> Get();
  ComPtr<IDispatch> GetObject();
  bool Put(Variant value);

 private:
  std::optional<Variant> Invoke(WORD flags, std::optional<Variant> assigned);
  bool LookUp(std::vector<DISPID>& ids);

  Conversation& conversation_;
  IDispatch* object_;
  const wchar_t* member_;
  std::vector<Variant> arguments_;
  std::vector<std::pair<const wchar_t*, Variant>> named_;
  bool forTheQuit_ = false;
};

}  // namespace sheet::excel
