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
  for (const auto& [place, cell] : record.cells) {
    const auto row = std::to_string(place.first);
    const auto column = std::to_string(place.second);
    if (const auto* number = std::get_if<double>(&cell.value)) {
      line({"cell", row, column, "n", Number(*number), cell.format});
    } else if (const auto* text = std::get_if<std::string>(&cell.value)) {
      line({"cell", row, column, "t", *text, cell.format});
    } else {
      line({"cell", row, column, "e", "", cell.format});
    }
  }
  for (const auto& [column, width] : record.columnWidths) {
    line({"width", std::to_string(column), Number(width)});
  }
  for (const auto& [column, format] : record.columnFormats) {
    line({"columnformat", std::to_string(column), format});
  }
  for (const auto& area : record.merges) line({"merge", sheet::AddressOf(area)});
  for (const auto& [key, value] : record.settings) line({"setting", key, value});
  for (const bool visible : record.visibility) line({"visible", visible ? "1" : "0"});
  for (const auto& setting : record.application) line({"application", setting});
  for (const int sheet : record.sheets.order) {
    line({"sheet", std::to_string(sheet), record.sheets.names.at(sheet)});
  }
  line({"active", std::to_string(record.sheets.active)});
  for (const auto& chart : record.sheets.charts) {
    const FakePlace source = chart.source.value_or(FakePlace{});
    line({"chart", std::to_string(chart.sheet), Number(chart.left), Number(chart.top),
          Number(chart.width), Number(chart.height), chart.source ? "1" : "0",
          std::to_string(source.sheet), source.address, std::to_string(chart.plotBy),
          std::to_string(chart.categoryLabels), std::to_string(chart.seriesLabels),
          chart.hasLegend ? "1" : "0", chart.title, chart.categoryTitle, chart.valueTitle,
          std::to_string(chart.chartType)});
  }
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

std::optional<FakeExcelRecord> Deserialized(const std::string& text) {
  FakeExcelRecord record;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto f = Fields(line);
    const auto& kind = f[0];
    if (kind == "cell" && f.size() == 6) {
      const auto row = Whole(f[1]);
      const auto column = Whole(f[2]);
      if (!row || !column) return std::nullopt;
      FakeExcelCell cell;
      cell.format = f[5];
      if (f[3] == "n") {
        const auto number = Real(f[4]);
        if (!number) return std::nullopt;
        cell.value = *number;
      } else if (f[3] == "t") {
        cell.value = f[4];
      }
      record.cells[{static_cast<int>(*row), static_cast<int>(*column)}] = cell;
    } else if (kind == "width" && f.size() == 3) {
      const auto column = Whole(f[1]);
      const auto width = Real(f[2]);
      if (!column || !width) return std::nullopt;
      record.columnWidths[static_cast<int>(*column)] = *width;
    } else if (kind == "columnformat" && f.size() == 3) {
      const auto column = Whole(f[1]);
      if (!column) return std::nullopt;
      record.columnFormats[static_cast<int>(*column)] = f[2];
    } else if (kind == "merge" && f.size() == 2) {
      const auto area = sheet::ParseAddress(f[1]);
      if (!area) return std::nullopt;
      record.merges.push_back(*area);
    } else if (kind == "setting" && f.size() == 3) {
      record.settings[f[1]] = f[2];
    } else if (kind == "visible" && f.size() == 2) {
      record.visibility.push_back(f[1] == "1");
    } else if (kind == "application" && f.size() == 2) {
      record.application.push_back(f[1]);
    } else if (kind == "sheet" && f.size() == 3) {
      const auto sheet = Whole(f[1]);
      if (!sheet) return std::nullopt;
      record.sheets.order.push_back(static_cast<int>(*sheet));
      record.sheets.names[static_cast<int>(*sheet)] = f[2];
    } else if (kind == "active" && f.size() == 2) {
      const auto sheet = Whole(f[1]);
      if (!sheet) return std::nullopt;
      record.sheets.active = static_cast<int>(*sheet);
    } else if (kind == "chart" && f.size() == 17) {
      const auto chart = ChartOf(f);
      if (!chart) return std::nullopt;
      record.sheets.charts.push_back(*chart);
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
      return std::nullopt;
    }
  }
  return record;
}
