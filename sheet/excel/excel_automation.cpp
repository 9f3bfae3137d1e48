#include "sheet/excel/excel_automation.h"

#include <windows.h>

#include <objbase.h>

#include "sheet/excel/busy_message_filter.h"
#include "sheet/excel/com_handles.h"
#include "sheet/excel/dispatch_call.h"
#include "sheet/excel/excel_chart.h"
#include "sheet/excel/sheet_buffer.h"
#include "sheet/font_style.h"
#include "sheet/local_number_format.h"
#include "sheet/sheet_limits.h"
#include "sheet/typed_value.h"

namespace sheet::excel {

namespace {

// What the objects of one application share: the conversation, the program's conventions for
// reading texts, the workbooks it made, the sheets whose written cells must reach Excel before
// anything else happens there, and the message filter that waits out a busy Excel while the
// application is in use.
struct Session {
  std::shared_ptr<Conversation> conversation;
  calc::NumberConventions conventions;
  std::vector<ComPtr<IDispatch>> workbooks;
  std::vector<std::shared_ptr<SheetBuffer>> sheets;
  std::unique_ptr<BusyMessageFilterRegistration> filter;

  ~Session() {
    // The cells go, and the workbooks are let go of, before the filter that waits on a busy
    // Excel for them does.
    sheets.clear();
    workbooks.clear();
  }
  void FlushAll() {
    for (const auto& sheet : sheets) sheet->Flush();
  }
  // Notes why a call went no further than this program and answers false.
  bool Refuse(const std::string& why) {
    conversation->log.Note("Excel: " + why);
    return false;
  }
  DispatchCall Call(IDispatch* object, const wchar_t* member) {
    return DispatchCall(*conversation, object, member);
  }
  // For a change to the workbook: the cells written before it go first.
  DispatchCall Change(IDispatch* object, const wchar_t* member) {
    FlushAll();
    return Call(object, member);
  }
};

ChartCalls ChartCallsOf(const std::shared_ptr<Session>& session) {
  return {session->conversation, [session](IDispatch* object, const wchar_t* member) {
            return session->Change(object, member);
          }};
}

class Font final : public XlFont {
 public:
  Font(std::shared_ptr<Session> session, ComPtr<IDispatch> font)
      : session_(std::move(session)), font_(std::move(font)) {}
  bool SetName(const std::string& name) override {
    return session_->Change(font_.get(), L"Name").Put(TextVariant(name));
  }
  // Style names are words of Excel's language; bold and italic are the same in every one.
  bool SetFontStyle(const std::string& style) override {
    const auto known = FontStyleNamed(style);
    if (!known) return session_->Refuse("FontStyle \"" + style + "\" is no style name");
    const bool bold = session_->Change(font_.get(), L"Bold").Put(BoolVariant(known->bold));
    const bool italic = session_->Change(font_.get(), L"Italic").Put(BoolVariant(known->italic));
    return bold && italic;
  }
  bool SetSize(std::int16_t points) override {
    return session_->Change(font_.get(), L"Size").Put(ShortVariant(points));
  }

 private:
  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> font_;
};

class Characters final : public XlCharacters {
 public:
  Characters(std::shared_ptr<Session> session, ComPtr<IDispatch> characters)
      : session_(std::move(session)), characters_(std::move(characters)) {}
  std::unique_ptr<XlFont> Font() override {
    auto font = session_->Call(characters_.get(), L"Font").GetObject();
    return font ? std::make_unique<excel::Font>(session_, std::move(font)) : nullptr;
  }

 private:
  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> characters_;
};

// A range's properties wait in the sheet's buffer with the cells; its characters are asked of
// Excel when wanted, after everything written before.
class Range final : public XlRange {
 public:
  Range(std::shared_ptr<Session> session, std::shared_ptr<SheetBuffer> buffer, CellArea area)
      : session_(std::move(session)), buffer_(std::move(buffer)), area_(area) {}
  bool SetWrapText(bool on) override { return Set("WrapText", on); }
  bool SetOrientation(std::int16_t degrees) override {
    if (degrees < -90 || degrees > 90) {
      return session_->Refuse("Orientation " + std::to_string(degrees) +
                              " is outside -90 to 90 degrees");
    }
    return Set("Orientation", degrees);
  }
  bool SetAddIndent(bool on) override { return Set("AddIndent", on); }
  bool SetShrinkToFit(bool on) override { return Set("ShrinkToFit", on); }
  bool SetMergeCells(bool on) override { return Set("MergeCells", on); }
  std::unique_ptr<XlCharacters> Characters(int start, int length) override {
    if (start < 1 || length < 0) {
      session_->Refuse("Characters(" + std::to_string(start) + ", " + std::to_string(length) +
                       ") starts before the text or has a negative length");
      return nullptr;
    }
    session_->FlushAll();
    const auto range = session_->Call(buffer_->Sheet(), L"Range")
                           .Argument(TextVariant(RangeAddress(area_)))
                           .GetObject();
    auto characters = range ? session_->Call(range.get(), L"Characters")
                                  .Named(L"Start", LongVariant(start))
                                  .Named(L"Length", LongVariant(length))
                                  .GetObject()
                            : ComPtr<IDispatch>();
    return characters ? std::make_unique<excel::Characters>(session_, std::move(characters))
                      : nullptr;
  }

 private:
  bool Set(const char* member, ChangeValue value) {
    buffer_->Change({area_, member, std::move(value)});
    return true;
  }
  std::shared_ptr<Session> session_;
  std::shared_ptr<SheetBuffer> buffer_;
  CellArea area_;
};

class Columns final : public XlColumns {
 public:
  Columns(std::shared_ptr<Session> session, std::shared_ptr<SheetBuffer> buffer, CellArea area)
      : session_(std::move(session)), buffer_(std::move(buffer)), area_(area) {}
  bool SetColumnWidth(std::int16_t characters) override {
    if (characters < 0 || characters > kMaxColumnWidth) {
      return session_->Refuse("ColumnWidth " + std::to_string(characters) +
                              " is outside 0 to 255 characters");
    }
    buffer_->Change({area_, "ColumnWidth", characters});
    return true;
  }
  // Excel reads NumberFormatLocal in its own language and with the user's separators, neither of
  // which need be the format's; its language-independent form reads alike everywhere.
  bool SetNumberFormatLocal(const std::string& format) override {
    const auto independent = FileNumberFormat(format);
    if (!independent) {
      return session_->Refuse("the number format \"" + format +
                              "\" leaves a quotation or a bracket open");
    }
    buffer_->Change({area_, "NumberFormat", *independent});
    return true;
  }

 private:
  std::shared_ptr<Session> session_;
  std::shared_ptr<SheetBuffer> buffer_;
  CellArea area_;
};

class Worksheet final : public XlWorksheet {
 public:
  Worksheet(std::shared_ptr<Session> session, std::shared_ptr<SheetBuffer> buffer)
      : session_(std::move(session)), buffer_(std::move(buffer)) {}

  std::unique_ptr<XlRange> Range(const std::string& address) override {
    const auto area = ParseAddress(address);
    if (!area) {
      session_->Refuse("Range(\"" + address + "\") is not a cell address");
      return nullptr;
    }
    return std::make_unique<excel::Range>(session_, buffer_, *area);
  }
  std::unique_ptr<XlColumns> Columns(const std::string& address) override {
    const auto area = ParseColumns(address);
    if (!area) {
      session_->Refuse("Columns(\"" + address + "\") is not an address of whole columns");
      return nullptr;
    }
    return std::make_unique<excel::Columns>(session_, buffer_, *area);
  }
  // A text that the program reads as a number, with its own conventions, goes as that number:
  // Excel would read it by its own language and settings, and may leave it a text.
  bool SetCells(int row, int column, const CellValue& value) override {
    if (!InSheet(row, column)) return session_->Refuse(Cell(row, column) + " is outside the sheet");
    TypedValue typed{value, false};
    if (const auto* text = std::get_if<std::string>(&value)) {
      if (!FitsInCell(*text)) {
        return session_->Refuse(Cell(row, column) +
                                ": the text is not UTF-8 or longer than 32,767 characters");
      }
      typed = ReadTyped(*text, session_->conventions);
    }
    buffer_->Write(row, column, typed.value, typed.isCurrency);
    return true;
  }
  std::optional<CellValue> Cells(int row, int column) override {
    if (!InSheet(row, column)) {
      session_->Refuse(Cell(row, column) + " is outside the sheet");
      return std::nullopt;
    }
    return buffer_->Read(row, column);
  }
  bool SetName(const std::string& name) override {
    return session_->Change(buffer_->Sheet(), L"Name").Put(TextVariant(name));
  }
  bool Activate() override {
    return session_->Change(buffer_->Sheet(), L"Activate").Get().has_value();
  }
  std::unique_ptr<XlChart> AddChart(const ChartPlace& place) override {
    return excel::AddChart(ChartCallsOf(session_), buffer_->Sheet(), place);
  }

  IDispatch* Sheet() const { return buffer_->Sheet(); }

 private:
  static std::string Cell(int row, int column) {
    return "Cells(" + std::to_string(row) + ", " + std::to_string(column) + ")";
  }

  std::shared_ptr<Session> session_;
  std::shared_ptr<SheetBuffer> buffer_;
};

class Workbook final : public XlWorkbook {
 public:
  Workbook(std::shared_ptr<Session> session, ComPtr<IDispatch> workbook)
      : session_(std::move(session)), workbook_(std::move(workbook)) {}
  std::unique_ptr<XlWorksheet> Worksheets(std::int16_t index) override {
    auto sheet =
        session_->Call(workbook_.get(), L"Worksheets").Argument(ShortVariant(index)).GetObject();
    return sheet ? Keep(std::move(sheet)) : nullptr;
  }
  std::unique_ptr<XlWorksheet> AddWorksheet(XlWorksheet& after) override {
    auto sheet = AddSheetAfter(ChartCallsOf(session_), workbook_.get(), after);
    return sheet ? Keep(std::move(sheet)) : nullptr;
  }

 private:
  std::unique_ptr<XlWorksheet> Keep(ComPtr<IDispatch> sheet) {
    auto buffer = std::make_shared<SheetBuffer>(session_->conversation, std::move(sheet));
    session_->sheets.push_back(buffer);
    return std::make_unique<Worksheet>(session_, std::move(buffer));
  }

  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> workbook_;
};

class Workbooks final : public XlWorkbooks {
 public:
  Workbooks(std::shared_ptr<Session> session, ComPtr<IDispatch> workbooks)
      : session_(std::move(session)), workbooks_(std::move(workbooks)) {}
  // From the one-worksheet template: a plain Add follows the user's "sheets in a new workbook",
  // which would leave empty sheets behind the chart.
  std::unique_ptr<XlWorkbook> Add() override {
    constexpr long kWorksheetTemplate = -4167;  // xlWBATWorksheet
    auto workbook = session_->Change(workbooks_.get(), L"Add")
                        .Argument(LongVariant(kWorksheetTemplate))
                        .GetObject();
    if (!workbook) return nullptr;
    session_->workbooks.push_back(workbook);
    return std::make_unique<Workbook>(session_, std::move(workbook));
  }

 private:
  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> workbooks_;
};

class Application final : public XlApplication {
 public:
  Application(std::shared_ptr<Session> session, ComPtr<IDispatch> application)
      : session_(std::move(session)), application_(std::move(application)) {}
  // No dialog may come up inside an Excel that nobody sees, where it would hold every call up;
  // shown, Excel is the user's, asks before it loses work, and stays open after the program lets
  // go of it.
  bool SetVisible(bool visible) override {
    if (!visible) {
      const bool hidden = Set(L"Visible", false);
      Set(L"DisplayAlerts", false);
      return hidden;
    }
    Set(L"DisplayAlerts", true);
    if (!Set(L"Visible", true)) {
      Set(L"DisplayAlerts", false);
      return false;
    }
    Set(L"UserControl", true);
    return true;
  }
  std::unique_ptr<XlWorkbooks> Workbooks() override {
    auto workbooks = session_->Call(application_.get(), L"Workbooks").GetObject();
    return workbooks ? std::make_unique<excel::Workbooks>(session_, std::move(workbooks)) : nullptr;
  }
  bool Works() override {
    session_->FlushAll();
    return !session_->conversation->leftOutCells;
  }
  // Whether or not its alerts are off, Excel asks nothing about a workbook marked saved; a
  // question inside a hidden Excel would keep it, and the call, for good. The quit is waited for
  // afresh, however long a busy Excel kept the calls before it.
  bool Quit() override {
    session_->conversation->busy.StartQuit();
    for (const auto& workbook : session_->workbooks) {
      session_->Call(workbook.get(), L"Saved").ForTheQuit().Put(BoolVariant(true));
    }
    return session_->Call(application_.get(), L"Quit").ForTheQuit().Get().has_value();
  }

 private:
  bool Set(const wchar_t* member, bool on) {
    return session_->Change(application_.get(), member).Put(BoolVariant(on));
  }

  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> application_;
};

}  // namespace

IDispatch* SheetDispatch(XlWorksheet& worksheet) {
  const auto* own = dynamic_cast<const Worksheet*>(&worksheet);
  return own ? own->Sheet() : nullptr;
}

ExcelAutomation::ExcelAutomation(calc::NumberConventions conventions, ReasonLog& log,
                                 std::wstring progId, BusyLimits busy)
    : conventions_(std::move(conventions)),
      progId_(std::move(progId)),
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
  conversation_->leftOutCells = false;
  auto session = std::make_shared<Session>();
  session->conversation = conversation_;
  session->conventions = conventions_;
  ComPtr<IDispatch> application;
  ++conversation_->calls;
  if (const HRESULT outcome = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                               reinterpret_cast<void**>(application.Receive()));
      FAILED(outcome)) {
    log_.Note("Creating " + name + " failed with " + HresultText(outcome));
    return nullptr;
  }
  // Only once Excel is there: a cold start may take longer than a call's patience.
  session->filter = std::make_unique<BusyMessageFilterRegistration>(conversation_);
  return std::make_unique<Application>(std::move(session), std::move(application));
}

long ExcelAutomation::Calls() const { return conversation_->calls; }

}  // namespace sheet::excel
