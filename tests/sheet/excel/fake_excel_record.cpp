#include "fake_excel_record.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Unescaped(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char next = text[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return plain;
}

std::string Number(double value) {
  char text[32] = {};
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (auto tab = line.find('\t'); tab != std::string::npos;
       start = tab + 1, tab = line.find('\t', start)) {
    fields.push_back(Unescaped(line.substr(start, tab - start)));
  }
  fields.push_back(Unescaped(line.substr(start)));
  return fields;
}

std::optional<long> Whole(const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end) return std::nullopt;
  return value;
}

std::optional<double> Real(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end) return std::nullopt;
  return value;
}

std::optional<std::pair<int, int>> Place(const std::string& row, const std::string& column) {
  const auto r = Whole(row);
  const auto c = Whole(column);
  if (!r || !c) return std::nullopt;
  return std::pair{static_cast<int>(*r), static_cast<int>(*c)};
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const auto& part : parts) joined += (joined.empty() ? "" : "\n") + part;
  return joined;
}

std::vector<std::string> Parted(const std::string& joined) {
  std::vector<std::string> parts;
  if (joined.empty()) return parts;
  for (std::size_t start = 0;;) {
    const auto end = joined.find('\n', start);
    parts.push_back(joined.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// A chart from the fields of its line, as Serialized writes them.
std::optional<FakeExcelChart> ChartOf(const std::vector<std::string>& f) {
  FakeExcelChart chart;
  const auto sheet = Whole(f[1]);
  const auto left = Real(f[2]);
  const auto top = Real(f[3]);
  const auto width = Real(f[4]);
  const auto height = Real(f[5]);
  const auto sourceSheet = Whole(f[7]);
  const auto plotBy = Whole(f[9]);
  const auto categoryLabels = Whole(f[10]);
  const auto seriesLabels = Whole(f[11]);
  const auto type = Whole(f[16]);
  if (!sheet || !left || !top || !width || !height || !sourceSheet || !plotBy || !categoryLabels ||
      !seriesLabels || !type) {
    return std::nullopt;
  }
  chart.sheet = static_cast<int>(*sheet);
  chart.left = *left;
  chart.top = *top;
  chart.width = *width;
  chart.height = *height;
  if (f[6] == "1") chart.source = FakePlace{static_cast<int>(*sourceSheet), f[8]};
  chart.plotBy = *plotBy;
  chart.categoryLabels = *categoryLabels;
  chart.seriesLabels = *seriesLabels;
  chart.hasLegend = f[12] == "1";
  chart.title = f[13];
  chart.categoryTitle = f[14];
  chart.valueTitle = f[15];
  chart.chartType = *type;
  return chart;
}

}  // namespace

const FakeExcelSheet* FakeExcelRecord::SheetAt(std::size_t tab) const {
  if (tab >= workbook.order.size()) return nullptr;
  const auto at = workbook.sheets.find(workbook.order[tab]);
  return at == workbook.sheets.end() ? nullptr : &at->second;
}

std::string Serialized(const FakeExcelRecord& record) {
  std::ostringstream out;
  const auto line = [&](std::initializer_list<std::string> fields) {
    bool first = true;
    for (const auto& field : fields) {
      out << (first ? "" : "\t") << Escaped(field);
      first = false;
    }
    out << '\n';
  };
  const auto& book = record.workbook;
  for (const int tab : book.order) line({"tab", std::to_string(tab)});
  for (const auto& [tab, sheet] : book.sheets) {
    const auto n = std::to_string(tab);
    line({"sheet", n, sheet.name});
    for (const auto& [place, cell] : sheet.cells) {
      const auto row = std::to_string(place.first);
      const auto column = std::to_string(place.second);
      if (const auto* number = std::get_if<double>(&cell.value)) {
        line({"cell", n, row, column, "n", Number(*number), cell.formula, cell.format});
      } else if (const auto* text = std::get_if<std::string>(&cell.value)) {
        line({"cell", n, row, column, "t", *text, cell.formula, cell.format});
      } else {
        line({"cell", n, row, column, "e", "", cell.formula, cell.format});
      }
    }
    for (const auto& [column, width] : sheet.columnWidths) {
      line({"width", n, std::to_string(column), Number(width)});
    }
    for (const auto& [column, format] : sheet.columnFormats) {
      line({"columnformat", n, std::to_string(column), format});
    }
    for (const auto& area : sheet.merges) line({"merge", n, sheet::AddressOf(area)});
    for (const auto& [key, value] : sheet.settings) line({"setting", n, key, value});
    for (const auto& [place, text] : sheet.notes) {
      line({"note", n, std::to_string(place.first), std::to_string(place.second), text});
    }
    for (const auto& list : sheet.lists) {
      line({"list", n, sheet::AddressOf(list.area), std::to_string(list.alertStyle),
            Joined(list.choices)});
    }
    for (const auto& [member, value] : sheet.page) line({"page", n, member, value});
    line({"panes", n, std::to_string(sheet.panes.splitRow), std::to_string(sheet.panes.splitColumn),
          sheet.panes.frozen ? "1" : "0"});
  }
  line({"active", std::to_string(book.active)});
  for (const auto& chart : book.charts) {
    const FakePlace source = chart.source.value_or(FakePlace{});
    line({"chart", std::to_string(chart.sheet), Number(chart.left), Number(chart.top),
          Number(chart.width), Number(chart.height), chart.source ? "1" : "0",
          std::to_string(source.sheet), source.address, std::to_string(chart.plotBy),
          std::to_string(chart.categoryLabels), std::to_string(chart.seriesLabels),
          chart.hasLegend ? "1" : "0", chart.title, chart.categoryTitle, chart.valueTitle,
          std::to_string(chart.chartType)});
  }
  for (const bool visible : record.visibility) line({"visible", visible ? "1" : "0"});
  for (const auto& setting : record.application) line({"application", setting});
  for (const auto& member : record.invoked) line({"invoked", member});
  line({"count", "nameLookUps", std::to_string(record.nameLookUps)});
  line({"count", "applicationsCreated", std::to_string(record.applicationsCreated)});
  line({"count", "liveObjects", std::to_string(record.liveObjects)});
  line({"count", "refusedAsBusy", std::to_string(record.refusedAsBusy)});
  line({"count", "dialogs", std::to_string(record.dialogs)});
  line({"count", "processId", std::to_string(record.processId)});
  line({"count", "quit", record.quit ? "1" : "0"});
  line({"count", "leftOpen", record.leftOpen ? "1" : "0"});
  return out.str();
}

namespace {

// Reads one line about a sheet into it; false where the line is not one Serialized wrote.
bool ReadSheetLine(const std::vector<std::string>& f, FakeExcelSheet& sheet) {
  const auto& kind = f[0];
  if (kind == "sheet" && f.size() == 3) {
    sheet.name = f[2];
  } else if (kind == "cell" && f.size() == 8) {
    const auto place = Place(f[2], f[3]);
    if (!place) return false;
    FakeExcelCell cell;
    cell.formula = f[6];
    cell.format = f[7];
    if (f[4] == "n") {
      const auto number = Real(f[5]);
      if (!number) return false;
      cell.value = *number;
    } else if (f[4] == "t") {
      cell.value = f[5];
    }
    sheet.cells[*place] = cell;
  } else if (kind == "width" && f.size() == 4) {
    const auto column = Whole(f[2]);
    const auto width = Real(f[3]);
    if (!column || !width) return false;
    sheet.columnWidths[static_cast<int>(*column)] = *width;
  } else if (kind == "columnformat" && f.size() == 4) {
    const auto column = Whole(f[2]);
    if (!column) return false;
    sheet.columnFormats[static_cast<int>(*column)] = f[3];
  } else if (kind == "merge" && f.size() == 3) {
    const auto area = sheet::ParseAddress(f[2]);
    if (!area) return false;
    sheet.merges.push_back(*area);
  } else if (kind == "setting" && f.size() == 4) {
    sheet.settings[f[2]] = f[3];
  } else if (kind == "note" && f.size() == 5) {
    const auto place = Place(f[2], f[3]);
    if (!place) return false;
    sheet.notes[*place] = f[4];
  } else if (kind == "list" && f.size() == 5) {
    const auto area = sheet::ParseAddress(f[2]);
    const auto alert = Whole(f[3]);
    if (!area || !alert) return false;
    sheet.lists.push_back({*area, Parted(f[4]), *alert});
  } else if (kind == "page" && f.size() == 4) {
    sheet.page[f[2]] = f[3];
  } else if (kind == "panes" && f.size() == 5) {
    const auto row = Whole(f[2]);
    const auto column = Whole(f[3]);
    if (!row || !column) return false;
    sheet.panes = {*row, *column, f[4] == "1"};
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<FakeExcelRecord> Deserialized(const std::string& text) {
  FakeExcelRecord record;
  auto& book = record.workbook;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto f = Fields(line);
    const auto& kind = f[0];
    if (kind == "tab" && f.size() == 2) {
      const auto number = Whole(f[1]);
      if (!number) return std::nullopt;
      book.order.push_back(static_cast<int>(*number));
    } else if (kind == "active" && f.size() == 2) {
      const auto number = Whole(f[1]);
      if (!number) return std::nullopt;
      book.active = static_cast<int>(*number);
    } else if (kind == "chart" && f.size() == 17) {
      const auto chart = ChartOf(f);
      if (!chart) return std::nullopt;
      book.charts.push_back(*chart);
    } else if (kind == "visible" && f.size() == 2) {
      record.visibility.push_back(f[1] == "1");
    } else if (kind == "application" && f.size() == 2) {
      record.application.push_back(f[1]);
    } else if (kind == "invoked" && f.size() == 2) {
      record.invoked.push_back(f[1]);
    } else if (kind == "count" && f.size() == 3) {
      const auto value = Whole(f[2]);
      if (!value) return std::nullopt;
      if (f[1] == "nameLookUps") record.nameLookUps = *value;
      if (f[1] == "applicationsCreated") record.applicationsCreated = *value;
      if (f[1] == "liveObjects") record.liveObjects = *value;
      if (f[1] == "refusedAsBusy") record.refusedAsBusy = *value;
      if (f[1] == "dialogs") record.dialogs = *value;
      if (f[1] == "processId") record.processId = *value;
      if (f[1] == "quit") record.quit = *value != 0;
      if (f[1] == "leftOpen") record.leftOpen = *value != 0;
    } else {
      const auto number = f.size() > 1 ? Whole(f[1]) : std::nullopt;
      if (!number || !ReadSheetLine(f, book.sheets[static_cast<int>(*number)])) return std::nullopt;
    }
  }
  return record;
}
