// A range of one of the stand-in's sheets: its cells' values, formulas and number formats as
// Excel keeps them, its columns' widths and formats, its format flags and merges, its notes, and
// the parts it hands out.
#include "fake_excel_objects.h"

#include "sheet/excel/com_handles.h"
#include "sheet/excel/sheet_changes.h"

namespace {

constexpr double kWidestColumn = 255;

std::string JoinedAddress(const std::vector<sheet::CellArea>& areas) {
  std::string address;
  for (const auto& area : areas) {
    address += (address.empty() ? "" : ",") + sheet::excel::RangeAddress(area);
  }
  return address;
}

std::string Text(const VARIANT& v) { return v.vt == VT_BSTR ? VariantText(v) : std::string(); }

std::string CellName(int row, int column) { return sheet::AddressOf({row, column, row, column}); }

}  // namespace

FakeRange::FakeRange(FakeExcelState& state, int sheet, std::vector<sheet::CellArea> areas)
    : FakeAutomationObject(state, JoinedAddress(areas)), sheet_(sheet), areas_(std::move(areas)) {
  AddMember(L"Value", [this](FakeCall& call) {
    return call.assigned ? PutValues(call, false) : GetValue(call);
  });
  AddMember(L"Formula", [this](FakeCall& call) {
    if (call.assigned) return PutValues(call, true);
    const auto& first = areas_.front();
    const auto at = Sheet().cells.find({first.firstRow, first.firstColumn});
    return ReturnText(call, at == Sheet().cells.end() ? "" : at->second.formula);
  });
  AddMember(L"NumberFormat",
            [this](FakeCall& call) { return PutNumberFormat(call, FakeLanguage::English); });
  AddMember(L"NumberFormatLocal",
            [this](FakeCall& call) { return PutNumberFormat(call, state_.language); });
  AddMember(L"ColumnWidth", [this](FakeCall& call) { return PutColumnWidth(call); });
  for (const char* flag : {"WrapText", "Orientation", "AddIndent", "ShrinkToFit"}) {
    AddMember(sheet::excel::Wide(flag),
              [this, flag](FakeCall& call) { return PutFlag(call, flag); });
  }
  AddMember(L"MergeCells", [this](FakeCall& call) { return PutMergeCells(call); });
  AddMember(L"Characters",
            [this](FakeCall& call) {
              const auto start = call.named.find(L"Start");
              const auto length = call.named.find(L"Length");
              if (start == call.named.end() || length == call.named.end()) {
                return DISP_E_PARAMNOTOPTIONAL;
              }
              const std::string path = Path() + ".Characters(" + VariantText(*start->second) + "," +
                                       VariantText(*length->second) + ")";
              return Return(call, new FakeCharacters(state_, sheet_, path));
            },
            {L"Start", L"Length"});
  // A font or an interior of a whole column would be a million cells to the stand-in.
  AddMember(L"Font", [this](FakeCall& call) {
    const auto keys = CellKeys("Font");
    if (keys.empty()) return Raise(call, "Not enough memory");
    return Return(call, new FakeFont(state_, sheet_, Path() + ".Font", keys));
  });
  AddMember(L"Interior", [this](FakeCall& call) {
    const auto keys = CellKeys("Interior");
    if (keys.empty()) return Raise(call, "Not enough memory");
    return Return(call, new FakeInterior(state_, sheet_, Path() + ".Interior", keys));
  });
  AddMember(L"Validation", [this](FakeCall& call) {
    return Return(call, new FakeValidation(state_, sheet_, Path() + ".Validation", areas_));
  });
  AddMember(L"AddComment", [this](FakeCall& call) { return AddComment(call); }, {L"Text"});
}

std::vector<std::string> FakeRange::CellKeys(const std::string& member) const {
  std::vector<std::string> keys;
  for (const auto& area : areas_) {
    if (WholeColumns(area)) return {};
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        keys.push_back(CellName(row, column) + "." + member);
      }
    }
  }
  return keys;
}

std::string FakeRange::ColumnFormat(int column) const {
  const auto& formats = SheetRecord(state_, sheet_).columnFormats;
  const auto format = formats.find(column);
  return format == formats.end() ? "General" : format->second;
}

// Value takes a text that starts with "=" as a formula, as Excel does, and Formula takes a text
// that does not as a value; a formula that Excel cannot read is refused. A formula has no value
// until Excel computes it, which the stand-in does not.
HRESULT FakeRange::Store(int row, int column, const VARIANT& value, bool alone,
                         FakeLanguage language) {
  auto& cells = Sheet().cells;
  const auto at = cells.find({row, column});
  FakeExcelCell cell{{}, {}, at != cells.end() ? at->second.format : ColumnFormat(column)};
  switch (value.vt) {
    case VT_EMPTY:
      break;
    case VT_DATE:
      // Excel keeps a date as its day number; set alone into a General cell, it shows it as a
      // date, but an array of values gives the cell no format of its own.
      cell.value = value.date;
      if (alone && cell.format == "General") cell.format = kFakeShortDate;
      break;
    case VT_BSTR: {
      const std::string text = Text(value);
      if (text.starts_with('=')) {
        if (!TakesAsFormula(text)) return E_INVALIDARG;
        cell.formula = text;
        break;
      }
      const FakeTyped typed = TypedIn(text, language);
      cell.value = typed.value;
      if (!typed.format.empty() && cell.format == "General") cell.format = typed.format;
      break;
    }
    default: {
      VARIANT number;
      VariantInit(&number);
      if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_R8))) {
        return DISP_E_TYPEMISMATCH;
      }
      cell.value = number.dblVal;
    }
  }
  const bool empty = std::holds_alternative<std::monostate>(cell.value) && cell.formula.empty();
  if (empty && cell.format == ColumnFormat(column)) {
    cells.erase({row, column});
  } else {
    cells[{row, column}] = cell;
  }
  return S_OK;
}

// Texts are read by the call's locale, as Excel reads typed text.
HRESULT FakeRange::PutValues(FakeCall& call, bool formulas) {
  const auto language = LanguageOfLocale(call.locale, state_.language);
  if (!language) return DISP_E_UNKNOWNLCID;
  const std::string refused = std::string("Unable to set the ") + (formulas ? "Formula" : "Value") +
                              " property of the Range class";
  for (const auto& area : areas_) {
    const bool onSheet = state_.refuseCellsSheet == 0 || state_.refuseCellsSheet == sheet_;
    if (onSheet && area.firstRow <= state_.refuseCellsTo &&
        area.lastRow >= state_.refuseCellsFrom) {
      return Raise(call, refused);
    }
    // As Excel crashing: gone in the middle of the call, which gets no answer.
    if (area.firstRow <= state_.dieAtRow && area.lastRow >= state_.dieAtRow) {
      TerminateProcess(GetCurrentProcess(), 3);
    }
  }
  if (call.assigned->vt & VT_ARRAY) {
    if (areas_.size() != 1) return Raise(call, refused);
    const HRESULT outcome = PutArray(call.assigned->parray, *language, call.exception);
    return outcome == E_INVALIDARG ? Raise(call, refused) : outcome;
  }
  for (const auto& area : areas_) {
    if (WholeColumns(area)) return Raise(call, "Not enough memory");
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        const HRESULT outcome = Store(row, column, *call.assigned, true, *language);
        if (outcome == E_INVALIDARG) return Raise(call, refused);
        if (FAILED(outcome)) return outcome;
      }
    }
  }
  return S_OK;
}

HRESULT FakeRange::PutArray(const SAFEARRAY* constArray, FakeLanguage language,
                            EXCEPINFO* exception) {
  auto* array = const_cast<SAFEARRAY*>(constArray);
  const sheet::CellArea& area = areas_.front();
  LONG rowsLow = 0, rowsHigh = 0, columnsLow = 0, columnsHigh = 0;
  if (SafeArrayGetDim(array) != 2 || FAILED(SafeArrayGetLBound(array, 1, &rowsLow)) ||
      FAILED(SafeArrayGetUBound(array, 1, &rowsHigh)) ||
      FAILED(SafeArrayGetLBound(array, 2, &columnsLow)) ||
      FAILED(SafeArrayGetUBound(array, 2, &columnsHigh))) {
    return DISP_E_TYPEMISMATCH;
  }
  if (rowsHigh - rowsLow != area.lastRow - area.firstRow ||
      columnsHigh - columnsLow != area.lastColumn - area.firstColumn) {
    return DISP_E_BADINDEX;
  }
  // Excel's own answer, from inside the call, while it cannot take cells for the moment.
  if (state_.refuseBlocks > 0 && rowsHigh - rowsLow + 1 > state_.refuseRowsOver) {
    --state_.refuseBlocks;
    ++state_.record.refusedAsBusy;
    return Raise(exception, kFakeExcelBusy, "Microsoft Excel is busy");
  }
  for (LONG r = rowsLow; r <= rowsHigh; ++r) {
    for (LONG c = columnsLow; c <= columnsHigh; ++c) {
      LONG index[2] = {r, c};
      sheet::excel::Variant element;
      if (FAILED(SafeArrayGetElement(array, index, element.get()))) return DISP_E_BADINDEX;
      if (const HRESULT outcome =
              Store(area.firstRow + static_cast<int>(r - rowsLow),
                    area.firstColumn + static_cast<int>(c - columnsLow), *element, false, language);
          FAILED(outcome)) {
        return outcome;
      }
    }
  }
  return S_OK;
}

// As Excel does, a number in a date format comes back as a date and one in a currency format as
// a currency.
HRESULT FakeRange::GetValue(FakeCall& call) const {
  if (!call.result) return DISP_E_PARAMNOTOPTIONAL;
  const auto& first = areas_.front();
  const auto& cells = SheetRecord(state_, sheet_).cells;
  const auto at = cells.find({first.firstRow, first.firstColumn});
  if (at == cells.end()) return S_OK;
  if (const auto* number = std::get_if<double>(&at->second.value)) {
    if (ShowsDate(at->second.format)) {
      call.result->vt = VT_DATE;
      call.result->date = *number;
      return S_OK;
    }
    if (ShowsCurrency(at->second.format)) {
      call.result->vt = VT_CY;
      return VarCyFromR8(*number, &call.result->cyVal);
    }
    call.result->vt = VT_R8;
    call.result->dblVal = *number;
  } else if (const auto* text = std::get_if<std::string>(&at->second.value)) {
    return ReturnText(call, *text);
  }
  return S_OK;
}

// A format reaches the cells already there as well as those to come in its columns.
HRESULT FakeRange::PutNumberFormat(FakeCall& call, FakeLanguage language) {
  const auto format = IndependentNumberFormat(Text(*call.assigned), language);
  if (!format) return Raise(call, "Unable to set the NumberFormat property of the Range class");
  auto& sheet = Sheet();
  for (const auto& area : areas_) {
    if (!WholeColumns(area)) {
      for (int row = area.firstRow; row <= area.lastRow; ++row) {
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
          sheet.cells[{row, column}].format = *format;
        }
      }
      continue;
    }
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
      sheet.columnFormats[column] = *format;
    }
    for (auto& [place, cell] : sheet.cells) {
      if (area.Contains(place.first, place.second)) cell.format = *format;
    }
  }
  return S_OK;
}

HRESULT FakeRange::PutColumnWidth(FakeCall& call) {
  const auto width = ArgumentNumber(call.assigned);
  if (!width) return DISP_E_TYPEMISMATCH;
  if (*width < 0 || *width > kWidestColumn) {
    return Raise(call, "Unable to set the ColumnWidth property of the Range class");
  }
  for (const auto& area : areas_) {
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
      Sheet().columnWidths[column] = *width;
    }
  }
  return S_OK;
}

HRESULT FakeRange::PutFlag(FakeCall& call, const std::string& member) {
  const bool degrees = member == "Orientation";
  if (degrees) {
    const auto turned = ArgumentWhole(call.assigned);
    if (!turned || call.assigned->vt == VT_BOOL) return DISP_E_TYPEMISMATCH;
    if (*turned < -90 || *turned > 90) {
      return Raise(call, "Unable to set the Orientation property of the Range class");
    }
  } else if (call.assigned->vt != VT_BOOL) {
    return DISP_E_TYPEMISMATCH;
  }
  // Each cell takes the flag, whichever areas name it.
  const auto keys = CellKeys(member);
  if (keys.empty()) return Raise(call, "Not enough memory");
  for (const auto& key : keys) Sheet().settings[key] = VariantText(*call.assigned);
  return S_OK;
}

// Merging keeps the top-left value only; Excel would stop to ask about the others.
HRESULT FakeRange::PutMergeCells(FakeCall& call) {
  if (call.assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
  auto& sheet = Sheet();
  for (const auto& area : areas_) {
    sheet.settings[sheet::excel::RangeAddress(area) + ".MergeCells"] = VariantText(*call.assigned);
    if (!call.assigned->boolVal) continue;
    for (const auto& [place, cell] : sheet.cells) {
      const bool topLeft = place.first == area.firstRow && place.second == area.firstColumn;
      const bool filled =
          !std::holds_alternative<std::monostate>(cell.value) || !cell.formula.empty();
      if (!topLeft && area.Contains(place.first, place.second) && filled) {
        return Raise(call, "Merging cells only keeps the upper-left value");
      }
    }
    if (area.firstRow != area.lastRow || area.firstColumn != area.lastColumn) {
      sheet.merges.push_back(area);
    }
  }
  return S_OK;
}

// AddComment(Text): a note of one cell that has none yet.
HRESULT FakeRange::AddComment(FakeCall& call) {
  const auto named = call.named.find(L"Text");
  const VARIANT* text = !call.arguments.empty()     ? call.arguments.front()
                        : named != call.named.end() ? named->second
                                                    : nullptr;
  const auto& area = areas_.front();
  const bool oneCell =
      areas_.size() == 1 && area.firstRow == area.lastRow && area.firstColumn == area.lastColumn;
  if (text && text->vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
  auto& notes = Sheet().notes;
  if (!oneCell || notes.count({area.firstRow, area.firstColumn})) {
    return Raise(call, "Application-defined or object-defined error");
  }
  notes[{area.firstRow, area.firstColumn}] = text ? Text(*text) : std::string();
  return Return(call, new FakeAutomationObject(state_, Path() + ".Comment"));
}
