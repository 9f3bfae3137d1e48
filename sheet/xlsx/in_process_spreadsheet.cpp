#include "sheet/xlsx/in_process_spreadsheet.h"

#include <algorithm>
#include <string>

#include "sheet/font_style.h"
#include "sheet/local_number_format.h"
#include "sheet/sheet_limits.h"
#include "sheet/typed_value.h"
#include "sheet/xlsx/in_process_objects.h"
#include "sheet/xlsx/workbook_data.h"

namespace sheet::xlsx {

namespace {

constexpr std::int16_t kMaxFontSize = 409;

}  // namespace

struct Session {
  SpreadsheetDesktop& desktop;
  WorkbookWriter writer;
  SpreadsheetProgram program;
  calc::NumberConventions conventions;
  ReasonLog& log;
  std::vector<std::shared_ptr<WorkbookData>> workbooks;
  std::size_t handedOver = 0;

  // Notes why the operation failed and answers false, for a setter to return.
  bool Refuse(const std::string& operation, const std::string& why) {
    log.Note(operation + ": " + why);
    return false;
  }
};

bool SheetRef::Refuse(const std::string& operation, const std::string& why) const {
  return session->Refuse(operation, why);
}

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

template <typename Visit>
void ForEachCellIn(SheetData& sheet, const CellArea& area, Visit visit) {
  auto at = sheet.cells.lower_bound({area.firstRow, area.firstColumn});
  const auto end = sheet.cells.upper_bound({area.lastRow, area.lastColumn});
  for (; at != end; ++at) {
    if (area.Contains(at->first.first, at->first.second)) visit(at->second);
  }
}

class Font final : public XlFont {
 public:
  Font(SheetRef sheet, CellArea area, int start, int length)
      : sheet_(std::move(sheet)), area_(area), start_(start), length_(length) {}

  bool SetName(const std::string& name) override {
    if (name.empty()) return sheet_.Refuse("Font.Name", "a font needs a name");
    Apply([&](FontSpec& font) { font.name = name; });
    return true;
  }
  bool SetFontStyle(const std::string& style) override {
    const auto known = FontStyleNamed(style);
    if (!known) return sheet_.Refuse("Font.FontStyle " + Quoted(style), "no such style");
    Apply([&](FontSpec& font) {
      font.bold = known->bold;
      font.italic = known->italic;
    });
    return true;
  }
  bool SetSize(std::int16_t points) override {
    if (points < 1 || points > kMaxFontSize) {
      return sheet_.Refuse("Font.Size " + std::to_string(points), "outside 1 to 409 points");
    }
    Apply([&](FontSpec& font) { font.size = points; });
    return true;
  }

 private:
  template <typename Change>
  void Apply(Change change) {
    ForEachCellIn(sheet_.Data(), area_, [&](CellData& cell) {
      if (!std::holds_alternative<std::string>(cell.value)) return;
      auto& runs = cell.fontRuns;
      if (runs.empty() || runs.back().start != start_ || runs.back().length != length_) {
        runs.push_back({start_, length_, {}});
      }
      change(runs.back().font);
    });
  }

  SheetRef sheet_;
  CellArea area_;
  int start_;
  int length_;
};

class Characters final : public XlCharacters {
 public:
  Characters(SheetRef sheet, CellArea area, int start, int length)
      : sheet_(std::move(sheet)), area_(area), start_(start), length_(length) {}
  std::unique_ptr<XlFont> Font() override {
    return std::make_unique<xlsx::Font>(sheet_, area_, start_, length_);
  }

 private:
  SheetRef sheet_;
  CellArea area_;
  int start_;
  int length_;
};

class Range final : public XlRange {
 public:
  Range(SheetRef sheet, CellArea area) : sheet_(std::move(sheet)), area_(area) {}

  bool SetWrapText(bool on) override {
    return Align([&](Alignment& a) { a.wrapText = on; });
  }
  bool SetOrientation(std::int16_t degrees) override {
    if (degrees < -90 || degrees > 90) {
      return sheet_.Refuse("Range(" + AddressOf(area_) + ").Orientation " + std::to_string(degrees),
                           "outside -90 to 90 degrees");
    }
    return Align([&](Alignment& a) { a.orientation = degrees; });
  }
  bool SetAddIndent(bool on) override {
    return Align([&](Alignment& a) { a.addIndent = on; });
  }
  bool SetShrinkToFit(bool on) override {
    return Align([&](Alignment& a) { a.shrinkToFit = on; });
  }

  bool SetMergeCells(bool on) override {
    auto& merges = sheet_.Data().merges;
    const auto overlaps = [&](const CellArea& other) { return other.Intersects(area_); };
    if (!on) {
      std::erase_if(merges, overlaps);
      return true;
    }
    if (std::find(merges.begin(), merges.end(), area_) != merges.end()) return true;
    if (std::any_of(merges.begin(), merges.end(), overlaps)) {
      return sheet_.Refuse("Range(" + AddressOf(area_) + ").MergeCells", "overlaps a merged range");
    }
    if (area_.firstRow != area_.lastRow || area_.firstColumn != area_.lastColumn) {
      merges.push_back(area_);
    }
    return true;
  }

  std::unique_ptr<XlCharacters> Characters(int start, int length) override {
    if (start < 1 || length < 0) {
      sheet_.Refuse("Range(" + AddressOf(area_) + ").Characters(" + std::to_string(start) + ", " +
                        std::to_string(length) + ")",
                    "the stretch starts before the text or has a negative length");
      return nullptr;
    }
    return std::make_unique<xlsx::Characters>(sheet_, area_, start, length);
  }

 private:
  template <typename Change>
  bool Align(Change change) {
    auto& alignments = sheet_.Data().alignments;
    if (alignments.empty() || alignments.back().first != area_) alignments.push_back({area_, {}});
    change(alignments.back().second);
    return true;
  }

  SheetRef sheet_;
  CellArea area_;
};

class Columns final : public XlColumns {
 public:
  Columns(SheetRef sheet, CellArea area) : sheet_(std::move(sheet)), area_(area) {}

  bool SetColumnWidth(std::int16_t characters) override {
    if (characters < 0 || characters > kMaxColumnWidth) {
      return sheet_.Refuse(Name() + ".ColumnWidth " + std::to_string(characters),
                           "outside 0 to 255 characters");
    }
    for (int column = area_.firstColumn; column <= area_.lastColumn; ++column) {
      sheet_.Data().columns[column].width = characters;
    }
    return true;
  }

  // As in a spreadsheet, the format reaches the cells already there as well as those to come.
  bool SetNumberFormatLocal(const std::string& format) override {
    const auto fileFormat = FileNumberFormat(format);
    if (!fileFormat) {
      return sheet_.Refuse(Name() + ".NumberFormatLocal " + Quoted(format),
                           "a quotation or a bracket is left open");
    }
    auto& sheet = sheet_.Data();
    for (int column = area_.firstColumn; column <= area_.lastColumn; ++column) {
      sheet.columns[column].numberFormat = *fileFormat;
    }
    ForEachCellIn(sheet, area_, [&](CellData& cell) { cell.numberFormat = *fileFormat; });
    return true;
  }

 private:
  std::string Name() const {
    return "Columns(" + ColumnsAddress(area_.firstColumn, area_.lastColumn) + ")";
  }

  SheetRef sheet_;
  CellArea area_;
};

class Worksheet final : public XlWorksheet {
 public:
  explicit Worksheet(SheetRef sheet) : sheet_(std::move(sheet)) {}

  std::unique_ptr<XlRange> Range(const std::string& address) override {
    const auto area = ParseAddress(address);
    if (!area) {
      sheet_.Refuse("Range(" + Quoted(address) + ")", "not a cell address");
      return nullptr;
    }
    return std::make_unique<xlsx::Range>(sheet_, *area);
  }

  std::unique_ptr<XlColumns> Columns(const std::string& address) override {
    const auto area = ParseColumns(address);
    if (!area) {
      sheet_.Refuse("Columns(" + Quoted(address) + ")", "not an address of whole columns");
      return nullptr;
    }
    return std::make_unique<xlsx::Columns>(sheet_, *area);
  }

  bool SetCells(int row, int column, const CellValue& value) override {
    if (!InSheet(row, column)) return sheet_.Refuse(Cell(row, column), "outside the sheet");
    TypedValue typed{value, false};
    if (const auto* text = std::get_if<std::string>(&value)) {
      if (!FitsInCell(*text)) {
        return sheet_.Refuse(Cell(row, column),
                             "the text is not UTF-8 or longer than 32,767 characters");
      }
      typed = ReadTyped(*text, sheet_.session->conventions);
    }
    auto& sheet = sheet_.Data();
    if (std::holds_alternative<std::monostate>(typed.value) && !sheet.FindCell(row, column)) {
      return true;
    }
    auto& cell = sheet.Cell(row, column);
    cell.value = typed.value;
    cell.fontRuns.clear();
    if (typed.isCurrency && cell.numberFormat.empty()) cell.numberFormat = kTypedCurrencyFormat;
    return true;
  }

  std::optional<CellValue> Cells(int row, int column) override {
    if (!InSheet(row, column)) {
      sheet_.Refuse(Cell(row, column), "outside the sheet");
      return std::nullopt;
    }
    const auto* cell = sheet_.Data().FindCell(row, column);
    return cell ? cell->value : CellValue{};
  }

  bool SetName(const std::string& name) override {
    if (!FitsAsSheetName(name)) {
      return sheet_.Refuse("Name " + Quoted(name), "no sheet can be so named");
    }
    const SheetData* holder = sheet_.book->FindSheet(name);
    if (holder && holder != sheet_.sheet) {
      return sheet_.Refuse("Name " + Quoted(name), "another sheet has that name");
    }
    sheet_.book->RenameSheet(sheet_.Data(), name);
    return true;
  }

  bool Activate() override {
    for (auto& sheet : sheet_.book->sheets) sheet.active = &sheet == sheet_.sheet;
    return true;
  }

  std::unique_ptr<XlChart> AddChart(const ChartPlace& place) override {
    return AddChartTo(sheet_, place);
  }

  const SheetRef& Ref() const { return sheet_; }

 private:
  static std::string Cell(int row, int column) {
    return "Cells(" + std::to_string(row) + ", " + std::to_string(column) + ")";
  }

  SheetRef sheet_;
};

class Workbook final : public XlWorkbook {
 public:
  Workbook(std::shared_ptr<Session> session, std::shared_ptr<WorkbookData> book)
      : session_(std::move(session)), book_(std::move(book)) {}

  std::unique_ptr<XlWorksheet> Worksheets(std::int16_t index) override {
    if (index < 1 || static_cast<std::size_t>(index) > book_->sheets.size()) {
      session_->Refuse("Worksheets(" + std::to_string(index) + ")",
                       "the workbook has no such sheet");
      return nullptr;
    }
    return std::make_unique<Worksheet>(
        SheetRef{session_, book_, &*std::next(book_->sheets.begin(), index - 1)});
  }

  std::unique_ptr<XlWorksheet> AddWorksheet(XlWorksheet& after) override {
    const SheetRef* behind = SheetOf(after);
    if (!behind || behind->book != book_) {
      session_->Refuse("Worksheets.Add", "the sheet to follow is not one of this workbook");
      return nullptr;
    }
    std::string name = book_->FreeSheetName();
    auto& sheets = book_->sheets;
    const auto at = std::find_if(sheets.begin(), sheets.end(),
                                 [&](const SheetData& sheet) { return &sheet == behind->sheet; });
    SheetData& added = *sheets.emplace(std::next(at));
    added.name = std::move(name);
    auto worksheet = std::make_unique<Worksheet>(SheetRef{session_, book_, &added});
    worksheet->Activate();
    return worksheet;
  }

 private:
  std::shared_ptr<Session> session_;
  std::shared_ptr<WorkbookData> book_;
};

class Workbooks final : public XlWorkbooks {
 public:
  explicit Workbooks(std::shared_ptr<Session> session) : session_(std::move(session)) {}

  std::unique_ptr<XlWorkbook> Add() override {
    auto book = std::make_shared<WorkbookData>();
    book->sheets.emplace_back().name = "Sheet1";
    session_->workbooks.push_back(book);
    return std::make_unique<Workbook>(session_, book);
  }

 private:
  std::shared_ptr<Session> session_;
};

class Application final : public XlApplication {
 public:
  explicit Application(std::shared_ptr<Session> session) : session_(std::move(session)) {}

  // Each workbook not yet shown is written to a file of its own and handed to the desktop's
  // spreadsheet application; from then on it is the user's.
  bool SetVisible(bool visible) override {
    if (!visible) return true;
    auto& s = *session_;
    bool allHanded = true;
    for (; s.handedOver < s.workbooks.size(); ++s.handedOver) {
      allHanded = HandOver(*s.workbooks[s.handedOver], s.handedOver + 1) && allHanded;
    }
    return allHanded;
  }

  std::unique_ptr<XlWorkbooks> Workbooks() override {
    return std::make_unique<xlsx::Workbooks>(session_);
  }

  // The cells are kept here, whatever becomes of them later.
  bool Works() override { return true; }

  // Nothing runs until a workbook is handed over: those not yet handed over are dropped.
  bool Quit() override {
    session_->workbooks.resize(session_->handedOver);
    return true;
  }

 private:
  // Each workbook goes in a folder of its own, so that their files may share one name.
  bool HandOver(const WorkbookData& book, std::size_t number) {
    const std::string name = std::string(kHandedOverFileStem) + ".xlsx";
    const std::string what = "Handing over workbook " + std::to_string(number);
    const auto folder = session_->desktop.MakePrivateFolder();
    if (!folder) return session_->Refuse(what, "no folder for its file");
    const auto file = *folder / name;
    if (!session_->writer(book, file, session_->log)) {
      // What was begun is no use to anyone, and an unsealed folder would never be cleared.
      std::error_code ignored;
      std::filesystem::remove_all(*folder, ignored);
      return session_->Refuse(what, "its file could not be written");
    }
    if (!session_->desktop.Open(session_->program, file)) {
      return session_->Refuse(what, "the spreadsheet application did not start");
    }
    return true;
  }

  std::shared_ptr<Session> session_;
};

}  // namespace

const SheetRef* SheetOf(XlWorksheet& worksheet) {
  const auto* own = dynamic_cast<const Worksheet*>(&worksheet);
  return own ? &own->Ref() : nullptr;
}

InProcessAutomation::InProcessAutomation(SpreadsheetDesktop& desktop,
                                         calc::NumberConventions conventions, WorkbookWriter writer,
                                         ReasonLog& log)
    : desktop_(desktop),
      conventions_(std::move(conventions)),
      writer_(std::move(writer)),
      log_(log) {}

bool InProcessAutomation::CanCreateApplication() { return desktop_.FindProgram().has_value(); }

std::unique_ptr<XlApplication> InProcessAutomation::CreateApplication() {
  auto program = desktop_.FindProgram();
  if (!program) {
    log_.Note("Creating the spreadsheet application: none is found on this desktop");
    return nullptr;
  }
  return std::make_unique<Application>(std::make_shared<Session>(
      Session{desktop_, writer_, std::move(*program), conventions_, log_, {}, 0}));
}

}  // namespace sheet::xlsx
