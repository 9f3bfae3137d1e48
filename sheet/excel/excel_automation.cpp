#include "sheet/excel/excel_automation.h"

#include <windows.h>

#include <objbase.h>

#include <set>

#include "sheet/excel/cell_blocks.h"
#include "sheet/excel/com_handles.h"
#include "sheet/excel/dispatch_call.h"
#include "sheet/excel/excel_chart.h"
#include "sheet/sheet_limits.h"

namespace sheet::excel {

namespace {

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

// A width or number format given to whole columns, not yet sent.
struct ColumnChange {
  int firstColumn;
  int lastColumn;
  const wchar_t* member;
  std::variant<std::int16_t, std::string> value;
};

// What the program did to one sheet and Excel has not yet been told: column changes, then the
// cells written after them; and what Excel holds as far as the program knows. A sheet of a new
// workbook starts empty.
class SheetBuffer {
 public:
  SheetBuffer(std::shared_ptr<Conversation> conversation, ComPtr<IDispatch> sheet)
      : conversation_(std::move(conversation)), sheet_(std::move(sheet)) {}
  ~SheetBuffer() { Flush(); }

  IDispatch* Sheet() const { return sheet_.get(); }

  void Write(int row, int column, const CellValue& value) { pending_[{row, column}] = value; }

  // Column changes wait to be sent together; cells written before one go first.
  void Change(ColumnChange change) {
    if (!pending_.empty()) Flush();
    columnChanges_.push_back(std::move(change));
  }

  std::optional<CellValue> Read(int row, int column) {
    const std::pair place{row, column};
    if (const auto at = pending_.find(place); at != pending_.end()) {
      if (!std::holds_alternative<std::string>(at->second)) return at->second;
      Flush();
    }
    if (const auto at = known_.find(place); at != known_.end()) return at->second;
    if (!decidedByExcel_.count(place)) return CellValue{};
    // What Excel made of a text it was sent; what waits to be sent does not change it.
    const std::string address = AddressOf({row, column, row, column});
    const auto stored = ReadFromExcel(address);
    if (!stored) conversation_->log.Note("Excel: the value of " + address + " could not be read");
    if (stored) {
      known_[place] = *stored;
      decidedByExcel_.erase(place);
    }
    return stored;
  }

  void Flush() {
    SendColumnChanges();
    SendCells();
  }

 private:
  // Neighbouring columns given the same width or format are sent as one.
  void SendColumnChanges() {
    for (std::size_t i = 0; i < columnChanges_.size();) {
      ColumnChange joined = columnChanges_[i];
      for (++i; i < columnChanges_.size(); ++i) {
        const ColumnChange& next = columnChanges_[i];
        if (next.member != joined.member || next.value != joined.value ||
            next.firstColumn != joined.lastColumn + 1) {
          break;
        }
        joined.lastColumn = next.lastColumn;
      }
      const auto columns =
          DispatchCall(*conversation_, sheet_.get(), L"Columns")
              .Argument(TextVariant(ColumnsAddress(joined.firstColumn, joined.lastColumn)))
              .GetObject();
      if (!columns) continue;
      DispatchCall(*conversation_, columns.get(), joined.member)
          .Put(std::holds_alternative<std::int16_t>(joined.value)
                   ? ShortVariant(std::get<std::int16_t>(joined.value))
                   : TextVariant(std::get<std::string>(joined.value)));
    }
    columnChanges_.clear();
  }

  // Sends the written cells in as few blocks as they allow. A text is stored as Excel reads it,
  // so its cell is asked about when it is next read.
  void SendCells() {
    if (pending_.empty()) return;
    for (const auto& block : CellBlocks(pending_)) {
      const bool sent = Send(block);
      for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
          const CellValue& value = pending_.at({row, column});
          if (sent && !std::holds_alternative<std::string>(value)) {
            known_[{row, column}] = value;
            decidedByExcel_.erase({row, column});
          } else {
            known_.erase({row, column});
            decidedByExcel_.insert({row, column});
          }
        }
      }
    }
    pending_.clear();
  }

  bool Send(const CellArea& block) {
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

  std::optional<CellValue> ReadFromExcel(const std::string& address) {
    const auto range = DispatchCall(*conversation_, sheet_.get(), L"Range")
                           .Argument(TextVariant(address))
                           .GetObject();
    const auto value =
        range ? DispatchCall(*conversation_, range.get(), L"Value").Get() : std::nullopt;
    return value ? CellValueOf(**value) : std::nullopt;
  }

  std::shared_ptr<Conversation> conversation_;
  ComPtr<IDispatch> sheet_;
  std::vector<ColumnChange> columnChanges_;
  CellMap pending_;
  CellMap known_;
  std::set<std::pair<int, int>> decidedByExcel_;
};

// What the objects of one application share: the conversation, and the sheets whose written
// cells must reach Excel before anything else happens there.
struct Session {
  std::shared_ptr<Conversation> conversation;
  std::vector<std::shared_ptr<SheetBuffer>> sheets;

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
  bool SetFontStyle(const std::string& style) override {
    return session_->Change(font_.get(), L"FontStyle").Put(TextVariant(style));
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

class Range final : public XlRange {
 public:
  Range(std::shared_ptr<Session> session, ComPtr<IDispatch> range)
      : session_(std::move(session)), range_(std::move(range)) {}
  bool SetWrapText(bool on) override { return Set(L"WrapText", BoolVariant(on)); }
  bool SetOrientation(std::int16_t degrees) override {
    return Set(L"Orientation", ShortVariant(degrees));
  }
  bool SetAddIndent(bool on) override { return Set(L"AddIndent", BoolVariant(on)); }
  bool SetShrinkToFit(bool on) override { return Set(L"ShrinkToFit", BoolVariant(on)); }
  bool SetMergeCells(bool on) override { return Set(L"MergeCells", BoolVariant(on)); }
  std::unique_ptr<XlCharacters> Characters(int start, int length) override {
    auto characters = session_->Change(range_.get(), L"Characters")
                          .Named(L"Start", LongVariant(start))
                          .Named(L"Length", LongVariant(length))
                          .GetObject();
    return characters ? std::make_unique<excel::Characters>(session_, std::move(characters))
                      : nullptr;
  }

 private:
  bool Set(const wchar_t* member, Variant value) {
    return session_->Change(range_.get(), member).Put(std::move(value));
  }
  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> range_;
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
    buffer_->Change({area_.firstColumn, area_.lastColumn, L"ColumnWidth", characters});
    return true;
  }
  bool SetNumberFormatLocal(const std::string& format) override {
    buffer_->Change({area_.firstColumn, area_.lastColumn, L"NumberFormatLocal", format});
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
    auto range =
        session_->Call(buffer_->Sheet(), L"Range").Argument(TextVariant(address)).GetObject();
    return range ? std::make_unique<excel::Range>(session_, std::move(range)) : nullptr;
  }
  std::unique_ptr<XlColumns> Columns(const std::string& address) override {
    const auto area = ParseColumns(address);
    if (!area) {
      session_->Refuse("Columns(\"" + address + "\") is not an address of whole columns");
      return nullptr;
    }
    return std::make_unique<excel::Columns>(session_, buffer_, *area);
  }
  bool SetCells(int row, int column, const CellValue& value) override {
    if (!InSheet(row, column)) return session_->Refuse(Cell(row, column) + " is outside the sheet");
    if (const auto* text = std::get_if<std::string>(&value); text && !FitsInCell(*text)) {
      return session_->Refuse(Cell(row, column) +
                              ": the text is not UTF-8 or longer than 32,767 characters");
    }
    buffer_->Write(row, column, value);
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
  std::unique_ptr<XlWorkbook> Add() override {
    auto workbook = session_->Change(workbooks_.get(), L"Add").GetObject();
    return workbook ? std::make_unique<Workbook>(session_, std::move(workbook)) : nullptr;
  }

 private:
  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> workbooks_;
};

class Application final : public XlApplication {
 public:
  Application(std::shared_ptr<Session> session, ComPtr<IDispatch> application)
      : session_(std::move(session)), application_(std::move(application)) {}
  bool SetVisible(bool visible) override {
    return session_->Change(application_.get(), L"Visible").Put(BoolVariant(visible));
  }
  std::unique_ptr<XlWorkbooks> Workbooks() override {
    auto workbooks = session_->Call(application_.get(), L"Workbooks").GetObject();
    return workbooks ? std::make_unique<excel::Workbooks>(session_, std::move(workbooks)) : nullptr;
  }

 private:
  std::shared_ptr<Session> session_;
  ComPtr<IDispatch> application_;
};

}  // namespace

IDispatch* SheetDispatch(XlWorksheet& worksheet) {
  const auto* own = dynamic_cast<const Worksheet*>(&worksheet);
  return own ? own->Sheet() : nullptr;
}

ExcelAutomation::ExcelAutomation(ReasonLog& log, std::wstring progId)
    : progId_(std::move(progId)), log_(log), conversation_(std::make_shared<Conversation>(log)) {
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
  ComPtr<IDispatch> application;
  ++conversation_->calls;
  if (const HRESULT outcome = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                               reinterpret_cast<void**>(application.Receive()));
      FAILED(outcome)) {
    log_.Note("Creating " + name + " failed with " + HresultText(outcome));
    return nullptr;
  }
  auto session = std::make_shared<Session>();
  session->conversation = conversation_;
  return std::make_unique<Application>(std::move(session), std::move(application));
}

long ExcelAutomation::Calls() const { return conversation_->calls; }

}  // namespace sheet::excel
