// What a range of the stand-in hands out: a stretch of its text, its font, its interior and its
// data validation, each as strict about what it is given as Excel is.
#include "fake_excel_objects.h"

#include "sheet/excel/com_handles.h"

namespace {

constexpr double kSmallestFont = 1;
constexpr double kLargestFont = 409;
constexpr long kWhite = 0xFFFFFF;
constexpr long kValidateList = 3;  // xlValidateList
constexpr long kLastType = 7;      // xlValidateCustom
constexpr long kLastOperator = 8;  // xlLessEqual
constexpr std::size_t kLongestFormula = 255;

const VARIANT* Given(const FakeCall& call, std::size_t position, const wchar_t* name) {
  if (position < call.arguments.size()) return call.arguments[position];
  const auto named = call.named.find(name);
  return named == call.named.end() ? nullptr : named->second;
}

std::vector<std::string> Parted(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + separator.size();
  }
}

}  // namespace

FakeCharacters::FakeCharacters(FakeExcelState& state, int sheet, std::string path)
    : FakeAutomationObject(state, std::move(path)) {
  AddMember(L"Font", [this, sheet](FakeCall& call) {
    return Return(call, new FakeFont(state_, sheet, Path() + ".Font", {Path() + ".Font"}));
  });
}

FakeFont::FakeFont(FakeExcelState& state, int sheet, std::string path,
                   std::vector<std::string> keys)
    : FakeAutomationObject(state, std::move(path)) {
  const auto note = [this, sheet, keys](const char* member, const std::string& value) {
    for (const auto& key : keys) SheetRecord(state_, sheet).settings[key + "." + member] = value;
  };
  AddMember(L"Name", [this, note](FakeCall& call) {
    if (!call.assigned || call.assigned->vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
    const std::string name = VariantText(*call.assigned);
    if (name.empty()) return Raise(call, "Unable to set the Name property of the Font class");
    note("Name", name);
    return S_OK;
  });
  AddMember(L"Size", [this, note](FakeCall& call) {
    const auto size = ArgumentNumber(call.assigned);
    if (!size) return DISP_E_TYPEMISMATCH;
    if (*size < kSmallestFont || *size > kLargestFont) {
      return Raise(call, "Unable to set the Size property of the Font class");
    }
    note("Size", VariantText(*call.assigned));
    return S_OK;
  });
  for (const char* member : {"Bold", "Italic"}) {
    AddMember(sheet::excel::Wide(member), [note, member](FakeCall& call) {
      if (!call.assigned || call.assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
      note(member, VariantText(*call.assigned));
      return S_OK;
    });
  }
  // Style names are words of Excel's own language.
  AddMember(L"FontStyle", [this, note](FakeCall& call) {
    const auto style = FontStyleIn(ArgumentText(call.assigned), state_.language);
    if (!style) return Raise(call, "Unable to set the FontStyle property of the Font class");
    note("Bold", style->bold ? "True" : "False");
    note("Italic", style->italic ? "True" : "False");
    return S_OK;
  });
}

// Color is 0xBBGGRR, as the RGB function makes it.
FakeInterior::FakeInterior(FakeExcelState& state, int sheet, std::string path,
                           std::vector<std::string> keys)
    : FakeAutomationObject(state, std::move(path)) {
  AddMember(L"Color", [this, sheet, keys](FakeCall& call) {
    const auto colour = ArgumentWhole(call.assigned);
    if (!colour || call.assigned->vt == VT_BOOL) return DISP_E_TYPEMISMATCH;
    if (*colour < 0 || *colour > kWhite) {
      return Raise(call, "Unable to set the Color property of the Interior class");
    }
    for (const auto& key : keys) {
      SheetRecord(state_, sheet).settings[key + ".Color"] = std::to_string(*colour);
    }
    return S_OK;
  });
}

// Add(Type, AlertStyle, Operator, Formula1, Formula2). A list's Formula1, at most 255 characters,
// is parted by the list separator of the user's regional settings; a range that has a validation
// already takes no other.
FakeValidation::FakeValidation(FakeExcelState& state, int sheet, std::string path,
                               std::vector<sheet::CellArea> areas)
    : FakeAutomationObject(state, std::move(path)) {
  AddMember(L"Add",
            [this, sheet, areas](FakeCall& call) {
              const std::string refused = "Application-defined or object-defined error";
              const auto type = ArgumentWhole(Given(call, 0, L"Type"));
              const VARIANT* alert = Given(call, 1, L"AlertStyle");
              const VARIANT* given = Given(call, 2, L"Operator");
              const VARIANT* formula = Given(call, 3, L"Formula1");
              if (!type || *type < 0 || *type > kLastType) return Raise(call, refused);
              if (alert && (!ArgumentWhole(alert) || *ArgumentWhole(alert) < 1 ||
                            *ArgumentWhole(alert) > 3)) {
                return Raise(call, refused);
              }
              if (given && (!ArgumentWhole(given) || *ArgumentWhole(given) < 1 ||
                            *ArgumentWhole(given) > kLastOperator)) {
                return Raise(call, refused);
              }
              if (*type != kValidateList) return Raise(call, "The stand-in keeps lists only");
              const std::string text = ArgumentText(formula);
              if (text.empty() || sheet::excel::Wide(text).size() > kLongestFormula) {
                return Raise(call, refused);
              }
              auto& lists = SheetRecord(state_, sheet).lists;
              for (const auto& area : areas) {
                for (const auto& list : lists) {
                  if (list.area.Intersects(area)) return Raise(call, refused);
                }
              }
              const long style = alert ? *ArgumentWhole(alert) : 1;
              for (const auto& area : areas) {
                lists.push_back({area, Parted(text, state_.listSeparator), style});
              }
              return S_OK;
            },
            {L"Type", L"AlertStyle", L"Operator", L"Formula1", L"Formula2"});
}
