#include "sheet/excel/excel_page_setup.h"

#include <algorithm>

namespace sheet::excel {

namespace {

constexpr long kPortrait = 1;   // xlPortrait
constexpr long kLandscape = 2;  // xlLandscape

// An address as Range.Address gives it, "$A$1:$H$20", "$1:$5", in the language of the calls.
std::string Absolute(const std::string& address) {
  std::string absolute;
  bool digits = false;
  for (const char c : address) {
    const bool digit = c >= '0' && c <= '9';
    if (c != ':' && (absolute.empty() || absolute.back() == ':' || (digit && !digits))) {
      absolute += '$';
    }
    digits = digit;
    absolute += c;
  }
  return absolute;
}

// A number of pages, or False for as many as the sheet needs.
Variant Pages(int count) { return count > 0 ? LongVariant(count) : BoolVariant(false); }

void SendPage(Conversation& conversation, IDispatch* page, const PageSetup& wanted) {
  const auto put = [&](const wchar_t* member, Variant value) {
    DispatchCall(conversation, page, member).Put(std::move(value));
  };
  if (wanted.paper != PaperSize::kDefault)
    put(L"PaperSize", LongVariant(static_cast<long>(wanted.paper)));
  if (wanted.orientation != PageOrientation::kDefault) {
    put(L"Orientation",
        LongVariant(wanted.orientation == PageOrientation::kLandscape ? kLandscape : kPortrait));
  }
  // Excel fits the sheet to pages only with its zoom off.
  if (wanted.fit) {
    put(L"Zoom", BoolVariant(false));
    put(L"FitToPagesWide", Pages(wanted.fit->wide));
    put(L"FitToPagesTall", Pages(wanted.fit->tall));
  }
  if (wanted.titleRows) {
    put(L"PrintTitleRows", TextVariant(Absolute(std::to_string(wanted.titleRows->first) + ":" +
                                                std::to_string(wanted.titleRows->last))));
  }
  if (!wanted.centreFooter.empty()) put(L"CenterFooter", TextVariant(wanted.centreFooter));
  if (wanted.centreHorizontally) put(L"CenterHorizontally", BoolVariant(true));
  if (wanted.printArea) put(L"PrintArea", TextVariant(Absolute(AddressOf(*wanted.printArea))));
}

}  // namespace

void SendPageSetups(Conversation& conversation, IDispatch* application,
                    const std::vector<IDispatch*>& sheets, const Workbook& book) {
  const bool any = std::any_of(book.sheets.begin(), book.sheets.end(),
                               [](const Sheet& sheet) { return sheet.page != PageSetup{}; });
  if (!any) return;
  const bool held =
      DispatchCall(conversation, application, L"PrintCommunication").Put(BoolVariant(false));
  for (std::size_t i = 0; i < sheets.size() && i < book.sheets.size(); ++i) {
    if (book.sheets[i].page == PageSetup{}) continue;
    if (const auto page = DispatchCall(conversation, sheets[i], L"PageSetup").GetObject()) {
      SendPage(conversation, page.get(), book.sheets[i].page);
    }
  }
  if (held) DispatchCall(conversation, application, L"PrintCommunication").Put(BoolVariant(true));
}

}  // namespace sheet::excel
