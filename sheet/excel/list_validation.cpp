#include "sheet/excel/list_validation.h"

#include <utility>

namespace sheet::excel {

namespace {

constexpr long kListSeparator = 5;   // xlListSeparator
constexpr long kValidateList = 3;    // xlValidateList
constexpr long kValidAlertStop = 1;  // xlValidAlertStop
constexpr long kBetween = 1;         // xlBetween, which a list ignores
constexpr std::size_t kLongestFormula = 255;

// The choices as one text, or none where the separator is inside one or the text is too long.
std::optional<std::string> Joined(const std::vector<std::string>& choices,
                                  const std::string& separator) {
  std::string joined;
  for (const auto& choice : choices) {
    if (choice.find(separator) != std::string::npos) return std::nullopt;
    joined += (joined.empty() ? "" : separator) + choice;
  }
  if (Wide(joined).size() > kLongestFormula) return std::nullopt;
  return joined;
}

}  // namespace

const std::optional<std::string>& ListValidations::Separator() {
  if (std::exchange(asked_, true)) return separator_;
  auto said = DispatchCall(conversation_, application_, L"International")
                  .Argument(LongVariant(kListSeparator))
                  .Get();
  if (said && (**said).vt == VT_BSTR && SysStringLen((**said).bstrVal) > 0) {
    separator_ = Utf8((**said).bstrVal, static_cast<int>(SysStringLen((**said).bstrVal)));
  }
  return separator_;
}

void ListValidations::Send(IDispatch* sheet, const std::string& sheetName,
                           const std::vector<ListValidation>& lists) {
  for (const auto& list : lists) {
    const std::string what = sheetName + "!" + AddressOf(list.area) + " list";
    const auto& separator = Separator();
    if (!separator) {
      conversation_.log.Note("Excel: " + what + " is left out: Excel named no list separator");
      continue;
    }
    const auto formula = Joined(list.choices, *separator);
    if (!formula) {
      conversation_.log.Refused("Excel: " + what, SheetError::kNoChoices);
      continue;
    }
    const auto range = DispatchCall(conversation_, sheet, L"Range")
                           .Argument(TextVariant(AddressOf(list.area)))
                           .GetObject();
    const auto validation =
        range ? DispatchCall(conversation_, range.get(), L"Validation").GetObject()
              : ComPtr<IDispatch>();
    if (!validation) continue;
    DispatchCall(conversation_, validation.get(), L"Add")
        .Named(L"Type", LongVariant(kValidateList))
        .Named(L"AlertStyle", LongVariant(kValidAlertStop))
        .Named(L"Operator", LongVariant(kBetween))
        .Named(L"Formula1", TextVariant(*formula))
        .Get();
  }
}

}  // namespace sheet::excel
