#include "sheet/excel/excel_automation.h"

#include <windows.h>

#include <objbase.h>

#include <chrono>
#include <vector>

#include "sheet/excel/busy_message_filter.h"
#include "sheet/excel/com_handles.h"
#include "sheet/excel/dispatch_call.h"
#include "sheet/excel/excel_process.h"
#include "sheet/excel/excel_start.h"
#include "sheet/excel/excel_workbook.h"

namespace sheet::excel {

namespace {

// From the one-worksheet template: a plain Add follows the user's "sheets in a new workbook",
// which would leave empty sheets behind the book's own.
constexpr long kWorksheetTemplate = -4167;  // xlWBATWorksheet

// What one application holds: the conversation, the workbooks it made and the message filter
// that waits out a busy Excel while the application is in use.
struct Session {
  std::shared_ptr<Conversation> conversation;
  std::vector<ComPtr<IDispatch>> workbooks;
  std::unique_ptr<BusyMessageFilterRegistration> filter;

  ~Session() {
    // The workbooks are let go of before the filter that waits on a busy Excel for them goes.
    workbooks.clear();
  }
  DispatchCall Call(IDispatch* object, const wchar_t* member) {
    return DispatchCall(*conversation, object, member);
  }
};

class Application final : public XlApplication {
 public:
  Application(std::unique_ptr<Session> session, ComPtr<IDispatch> application, ExcelProcess process,
              std::chrono::milliseconds ending)
      : session_(std::move(session)),
        application_(std::move(application)),
        process_(std::move(process)),
        ending_(ending) {}
  // An Excel given up on is let go of whole, its filter gone, and then given a moment to end; a
  // dialog, or the reference of an answer that came after its call was given up on, can keep it
  // running hidden, one more for every press. One that was shown is the user's.
  ~Application() override {
    ReasonLog& log = session_->conversation->log;
    application_ = {};
    session_.reset();
    if (quit_) process_.EndIfLeftBehind(ending_, log);
  }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // No dialog may come up inside an Excel that nobody sees, where it would hold every call up.
  bool Render(const Workbook& book) override {
    Set(L"Visible", false);
    Set(L"DisplayAlerts", false);
    const auto workbooks = session_->Call(application_.get(), L"Workbooks").GetObject();
    auto workbook = workbooks ? session_->Call(workbooks.get(), L"Add")
                                    .Argument(LongVariant(kWorksheetTemplate))
                                    .GetObject()
                              : ComPtr<IDispatch>();
    if (!workbook) return Refuse(SheetError::kNoWorkbook);
    session_->workbooks.push_back(workbook);
    if (const auto why =
            FillWorkbook(*session_->conversation, application_.get(), workbook.get(), book)) {
      return Refuse(*why);
    }
    return true;
  }
  // Shown, Excel is the user's, asks before it loses work, and stays open after the program lets
  // go of it.
  bool Show() override {
    Set(L"DisplayAlerts", true);
    if (!Set(L"Visible", true)) {
      Set(L"DisplayAlerts", false);
      return Refuse(SheetError::kNotShown);
    }
    Set(L"UserControl", true);
    return true;
  }
  // Whether or not its alerts are off, Excel asks nothing about a workbook marked saved; a
  // question inside a hidden Excel would keep it, and the call, for good. The quit is waited for
  // afresh, however long a busy Excel kept the calls before it.
  bool Quit() override {
    quit_ = true;
    session_->conversation->busy.StartQuit();
    for (const auto& workbook : session_->workbooks) {
      session_->Call(workbook.get(), L"Saved").ForTheQuit().Put(BoolVariant(true));
    }
    if (session_->Call(application_.get(), L"Quit").ForTheQuit().Get()) return true;
    return Refuse(SheetError::kNotQuit);
  }

 private:
  bool Set(const wchar_t* member, bool on) {
    return session_->Call(application_.get(), member).Put(BoolVariant(on));
  }
  // A call left unanswered says best why everything after it failed.
  bool Refuse(SheetError why) {
    session_->conversation->log.Refused("Excel", session_->conversation->cannotWork.value_or(why));
    return false;
  }

  std::unique_ptr<Session> session_;
  ComPtr<IDispatch> application_;
  ExcelProcess process_;
  std::chrono::milliseconds ending_;
  bool quit_ = false;
};

// The process of Excel's main window, which Excel names as a number.
ExcelProcess ProcessOfWindow(Session& session, IDispatch* application,
                             const ProcessesBefore& before) {
  const auto window = session.Call(application, L"Hwnd").Get();
  if (!window || (**window).vt != VT_I4) return {};
  return before.OfWindow(reinterpret_cast<HWND>(static_cast<LONG_PTR>((**window).lVal)));
}

}  // namespace

ExcelAutomation::ExcelAutomation(ReasonLog& log, std::wstring progId, BusyLimits busy)
    : progId_(std::move(progId)),
      busy_(busy),
      log_(log),
      conversation_(std::make_shared<Conversation>(log, busy)) {
  // The window's thread may have started COM already; then it stays as it was.
  startedCom_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ExcelAutomation::~ExcelAutomation() {
  conversation_.reset();
  if (startedCom_) CoUninitialize();
}

bool ExcelAutomation::CanCreateApplication() {
  CLSID clsid;
  return SUCCEEDED(CLSIDFromProgID(progId_.c_str(), &clsid));
}

std::unique_ptr<XlApplication> ExcelAutomation::CreateApplication() {
  const std::string name = Utf8(progId_.c_str(), static_cast<int>(progId_.size()));
  CLSID clsid;
  if (const HRESULT outcome = CLSIDFromProgID(progId_.c_str(), &clsid); FAILED(outcome)) {
    log_.Note("Creating " + name + ": not registered (" + HresultText(outcome) + ")");
    return nullptr;
  }
  // Each application has the whole patience with a busy Excel to itself.
  conversation_->busy = BusyRetry(busy_);
  conversation_->cannotWork.reset();
  auto session = std::make_unique<Session>();
  session->conversation = conversation_;
  const ProcessesBefore before(clsid);
  ++conversation_->calls;
  ExcelStart start = StartWithin(
      [clsid](IDispatch** made) {
        return CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(made));
      },
      busy_.start);
  if (!start.application) {
    log_.Note("Creating " + name + " failed with " + HresultText(start.outcome) +
              (start.outcome == RPC_E_TIMEOUT ? " (Excel did not start within its patience)" : ""));
    // Still starting, out of sight, it would hold the user's machine for nothing; one that shows
    // a prompt is the user's to answer, and is quit should it come after all.
    before.StartedSince().EndIfLeftBehind(std::chrono::milliseconds(0), log_);
    return nullptr;
  }
  // Only once Excel is there: a cold start may take longer than a call's patience.
  session->filter = std::make_unique<BusyMessageFilterRegistration>(conversation_);
  // Excel names its window unless a dialog holds it from the start; then its process is the one
  // of its program that started meanwhile.
  ExcelProcess process = ProcessOfWindow(*session, start.application.get(), before);
  if (!process.Known()) process = before.StartedSince();
  return std::make_unique<Application>(std::move(session), std::move(start.application),
                                       std::move(process), busy_.ending);
}

long ExcelAutomation::Calls() const { return conversation_->calls; }

}  // namespace sheet::excel
