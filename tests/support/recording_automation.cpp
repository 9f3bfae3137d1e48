#include "support/recording_automation.h"

#include "calc/number_texts.h"

namespace {

std::string Flag(bool on) { return on ? "1" : "0"; }

class Font final : public sheet::XlFont {
 public:
  Font(RecordingAutomation& r, std::string name, std::unique_ptr<sheet::XlFont> inner)
      : r_(r), name_(std::move(name)), inner_(std::move(inner)) {}
  bool SetName(const std::string& name) override {
    return r_.Note(name_ + ".Name=" + name) && inner_->SetName(name);
  }
  bool SetFontStyle(const std::string& style) override {
    return r_.Note(name_ + ".FontStyle=" + style) && inner_->SetFontStyle(style);
  }
  bool SetSize(std::int16_t points) override {
    return r_.Note(name_ + ".Size=" + std::to_string(points)) && inner_->SetSize(points);
  }

 private:
  RecordingAutomation& r_;
  std::string name_;
  std::unique_ptr<sheet::XlFont> inner_;
};

class Characters final : public sheet::XlCharacters {
 public:
  Characters(RecordingAutomation& r, std::string name, std::unique_ptr<sheet::XlCharacters> inner)
      : r_(r), name_(std::move(name)), inner_(std::move(inner)) {}
  std::unique_ptr<sheet::XlFont> Font() override {
    const std::string call = name_ + ".Font";
    if (!r_.Note(call)) return nullptr;
    auto font = inner_->Font();
    return font ? std::make_unique<::Font>(r_, call, std::move(font)) : nullptr;
  }

 private:
  RecordingAutomation& r_;
  std::string name_;
  std::unique_ptr<sheet::XlCharacters> inner_;
};

class Range final : public sheet::XlRange {
 public:
  Range(RecordingAutomation& r, std::string name, std::unique_ptr<sheet::XlRange> inner)
      : r_(r), name_(std::move(name)), inner_(std::move(inner)) {}
  bool SetWrapText(bool on) override {
    return r_.Note(name_ + ".WrapText=" + Flag(on)) && inner_->SetWrapText(on);
  }
  bool SetOrientation(std::int16_t degrees) override {
    return r_.Note(name_ + ".Orientation=" + std::to_string(degrees)) &&
           inner_->SetOrientation(degrees);
  }
  bool SetAddIndent(bool on) override {
    return r_.Note(name_ + ".AddIndent=" + Flag(on)) && inner_->SetAddIndent(on);
  }
  bool SetShrinkToFit(bool on) override {
    return r_.Note(name_ + ".ShrinkToFit=" + Flag(on)) && inner_->SetShrinkToFit(on);
  }
  bool SetMergeCells(bool on) override {
    return r_.Note(name_ + ".MergeCells=" + Flag(on)) && inner_->SetMergeCells(on);
  }
  std::unique_ptr<sheet::XlCharacters> Characters(int start, int length) override {
    const std::string call =
        name_ + ".Characters(" + std::to_string(start) + "," + std::to_string(length) + ")";
    if (!r_.Note(call)) return nullptr;
    auto characters = inner_->Characters(start, length);
    return characters ? std::make_unique<::Characters>(r_, call, std::move(characters)) : nullptr;
  }

 private:
  RecordingAutomation& r_;
  std::string name_;
  std::unique_ptr<sheet::XlRange> inner_;
};

class Columns final : public sheet::XlColumns {
 public:
  Columns(RecordingAutomation& r, std::string name, std::unique_ptr<sheet::XlColumns> inner)
      : r_(r), name_(std::move(name)), inner_(std::move(inner)) {}
  bool SetColumnWidth(std::int16_t characters) override {
    return r_.Note(name_ + ".ColumnWidth=" + std::to_string(characters)) &&
           inner_->SetColumnWidth(characters);
  }
  bool SetNumberFormatLocal(const std::string& format) override {
    return r_.Note(name_ + ".NumberFormatLocal=" + format) && inner_->SetNumberFormatLocal(format);
  }

 private:
  RecordingAutomation& r_;
  std::string name_;
  std::unique_ptr<sheet::XlColumns> inner_;
};

std::string Number(double value) { return calc::PlainText(value); }

class Chart final : public sheet::XlChart {
 public:
  Chart(RecordingAutomation& r, std::string name, std::unique_ptr<sheet::XlChart> inner)
      : r_(r), name_(std::move(name)), inner_(std::move(inner)) {}
  bool ChartWizard(sheet::XlWorksheet& sheet, const std::string& address,
                   const sheet::ChartTexts& texts) override;
  bool SetChartType(sheet::XlChartType type) override {
    return r_.Note(name_ + ".ChartType=" + std::to_string(static_cast<int>(type))) &&
           inner_->SetChartType(type);
  }

 private:
  RecordingAutomation& r_;
  std::string name_;
  std::unique_ptr<sheet::XlChart> inner_;
};

// A worksheet taken through Worksheets(index) records its calls as they are, "Range(A1)"; one
// made by Worksheets.Add records them after that name, "Worksheets.Add.Name=还款图".
class Worksheet final : public sheet::XlWorksheet {
 public:
  Worksheet(RecordingAutomation& r, std::string name, std::unique_ptr<sheet::XlWorksheet> inner)
      : r_(r), name_(std::move(name)), inner_(std::move(inner)) {}

  const std::string& Name() const { return name_; }
  sheet::XlWorksheet& Inner() const { return *inner_; }

  std::unique_ptr<sheet::XlRange> Range(const std::string& address) override {
    const std::string call = Prefix() + "Range(" + address + ")";
    if (!r_.Note(call)) return nullptr;
    auto range = inner_->Range(address);
    return range ? std::make_unique<::Range>(r_, call, std::move(range)) : nullptr;
  }
  std::unique_ptr<sheet::XlColumns> Columns(const std::string& address) override {
    const std::string call = Prefix() + "Columns(" + address + ")";
    if (!r_.Note(call)) return nullptr;
    auto columns = inner_->Columns(address);
    return columns ? std::make_unique<::Columns>(r_, call, std::move(columns)) : nullptr;
  }
  bool SetCells(int row, int column, const sheet::CellValue& value) override {
    return r_.Note(Cell(row, column) + "=" + Describe(value)) &&
           inner_->SetCells(row, column, value);
  }
  std::optional<sheet::CellValue> Cells(int row, int column) override {
    if (!r_.Note(Cell(row, column) + "?")) return std::nullopt;
    return inner_->Cells(row, column);
  }
  bool SetName(const std::string& name) override {
    return r_.Note(Prefix() + "Name=" + name) && inner_->SetName(name);
  }
  bool Activate() override { return r_.Note(Prefix() + "Activate") && inner_->Activate(); }
  std::unique_ptr<sheet::XlChart> AddChart(const sheet::ChartPlace& place) override {
    const std::string call = Prefix() + "ChartObjects.Add(" + Number(place.left) + "," +
                             Number(place.top) + "," + Number(place.width) + "," +
                             Number(place.height) + ").Chart";
    if (!r_.Note(call)) return nullptr;
    auto chart = inner_->AddChart(place);
    return chart ? std::make_unique<::Chart>(r_, call, std::move(chart)) : nullptr;
  }

 private:
  std::string Prefix() const { return name_.starts_with("Worksheets(") ? "" : name_ + "."; }
  std::string Cell(int row, int column) const {
    return Prefix() + "Cells(" + std::to_string(row) + "," + std::to_string(column) + ")";
  }
  RecordingAutomation& r_;
  std::string name_;
  std::unique_ptr<sheet::XlWorksheet> inner_;
};

// The wrapped sheet goes on to the wrapped chart; a sheet from elsewhere goes on as it is.
bool Chart::ChartWizard(sheet::XlWorksheet& sheet, const std::string& address,
                        const sheet::ChartTexts& texts) {
  const auto* recorded = dynamic_cast<const Worksheet*>(&sheet);
  const std::string source = recorded ? recorded->Name() : "another sheet";
  return r_.Note(name_ + ".ChartWizard(" + source + ".Range(" + address + ")," + texts.title + "," +
                 texts.categoryTitle + "," + texts.valueTitle + ")") &&
         inner_->ChartWizard(recorded ? recorded->Inner() : sheet, address, texts);
}

class Workbook final : public sheet::XlWorkbook {
 public:
  Workbook(RecordingAutomation& r, std::unique_ptr<sheet::XlWorkbook> inner)
      : r_(r), inner_(std::move(inner)) {}
  std::unique_ptr<sheet::XlWorksheet> Worksheets(std::int16_t index) override {
    const std::string call = "Worksheets(" + std::to_string(index) + ")";
    if (!r_.Note(call)) return nullptr;
    auto worksheet = inner_->Worksheets(index);
    if (!worksheet) return nullptr;
    if (!r_.sheet) r_.sheet = inner_->Worksheets(index);
    return std::make_unique<Worksheet>(r_, call, std::move(worksheet));
  }
  std::unique_ptr<sheet::XlWorksheet> AddWorksheet(sheet::XlWorksheet& after) override {
    const auto* recorded = dynamic_cast<const Worksheet*>(&after);
    const std::string call = "Worksheets.Add";
    if (!r_.Note(call + "(After:=" + (recorded ? recorded->Name() : "another sheet") + ")")) {
      return nullptr;
    }
    auto worksheet = inner_->AddWorksheet(recorded ? recorded->Inner() : after);
    return worksheet ? std::make_unique<Worksheet>(r_, call, std::move(worksheet)) : nullptr;
  }

 private:
  RecordingAutomation& r_;
  std::unique_ptr<sheet::XlWorkbook> inner_;
};

class Workbooks final : public sheet::XlWorkbooks {
 public:
  Workbooks(RecordingAutomation& r, std::unique_ptr<sheet::XlWorkbooks> inner)
      : r_(r), inner_(std::move(inner)) {}
  std::unique_ptr<sheet::XlWorkbook> Add() override {
    if (!r_.Note("Add")) return nullptr;
    auto workbook = inner_->Add();
    return workbook ? std::make_unique<Workbook>(r_, std::move(workbook)) : nullptr;
  }

 private:
  RecordingAutomation& r_;
  std::unique_ptr<sheet::XlWorkbooks> inner_;
};

class Application final : public sheet::XlApplication {
 public:
  Application(RecordingAutomation& r, std::unique_ptr<sheet::XlApplication> inner)
      : r_(r), inner_(std::move(inner)) {}
  bool SetVisible(bool visible) override {
    return r_.Note("Visible=" + Flag(visible)) && inner_->SetVisible(visible);
  }
  std::unique_ptr<sheet::XlWorkbooks> Workbooks() override {
    if (!r_.Note("Workbooks")) return nullptr;
    auto workbooks = inner_->Workbooks();
    return workbooks ? std::make_unique<::Workbooks>(r_, std::move(workbooks)) : nullptr;
  }
  bool Works() override { return r_.Note("Works") && inner_->Works(); }
  bool Quit() override { return r_.Note("Quit") && inner_->Quit(); }

 private:
  RecordingAutomation& r_;
  std::unique_ptr<sheet::XlApplication> inner_;
};

}  // namespace

RecordingAutomation::RecordingAutomation(sheet::XlAutomation& wrapped) : inner(wrapped) {}

bool RecordingAutomation::Note(const std::string& call) {
  calls.push_back(call);
  return !fails || !fails(call);
}

bool RecordingAutomation::CanCreateApplication() {
  return Note("CanCreateApplication") && inner.CanCreateApplication();
}

std::unique_ptr<sheet::XlApplication> RecordingAutomation::CreateApplication() {
  if (!Note("CreateApplication")) return nullptr;
  auto application = inner.CreateApplication();
  return application ? std::make_unique<Application>(*this, std::move(application)) : nullptr;
}

std::unique_ptr<sheet::XlApplication> RecordingAutomation::CreateNextApplication() {
  if (!Note("CreateNextApplication")) return nullptr;
  auto application = inner.CreateNextApplication();
  return application ? std::make_unique<Application>(*this, std::move(application)) : nullptr;
}

std::string Describe(const sheet::CellValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return "n:" + calc::PlainText(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return "t:" + *text;
  if (const auto* date = std::get_if<sheet::Date>(&value)) {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return "d:" + std::to_string(date->year) + "-" + twoDigits(date->month) + "-" +
           twoDigits(date->day);
  }
  return "empty";
}
